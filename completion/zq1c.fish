# fish completion for the zq1c tools.
for compiler in zq1c zq1c16
    complete -c $compiler -s p -d 'also write the preprocessed text (.ZQ!)'
    complete -c $compiler -s l -d 'also write a listing (.lst)'
    complete -c $compiler -s d -d 'add a debug section to the robot file'
    complete -c $compiler -s h -l help -d 'the usage text and every command form'
    complete -c $compiler -l version -d 'the name and version'
    complete -c $compiler -l error-format -x -a 'gnu json' -d 'write the error on standard error in a form tools read'
    complete -c $compiler -l explain -x -a '(seq 0 39)' -d 'what an error number means'
end
complete -c zq1c-inspect -l json -d 'the whole reading as one JSON document'
complete -c zq1c-inspect -l source -d 'the robot as a ZQ1 program'
complete -c zq1c-inspect -l at -x -d 'the statement holding a code address'
complete -c zq1c-inspect -s h -l help -d 'the usage text'
complete -c zq1c-inspect -l version -d 'the name and version'
complete -c zq1c-lsp -f
complete -c zq1c-lsp -l debounce-ms -x -d 'milliseconds to wait after a change'
complete -c zq1c-lsp -l stdio -d 'standard input and output, the only transport'
complete -c zq1c-lsp -l int16 -d 'the rules of zq1c16'
complete -c zq1c-lsp -l version -d 'the name and version'

# zq1: the options of every command, the commands, then each command's own.
set -l zq1_commands build check fmt explain inspect lsp new help
complete -c zq1 -f
complete -c zq1 -l color -x -a 'auto always never' -d 'colour the errors'
complete -c zq1 -s q -l quiet -d 'print only the errors'
complete -c zq1 -s v -l verbose -d 'print a line for each file as well'
complete -c zq1 -s h -l help -d 'the help of zq1 or of the command'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -l version -d 'the name and version'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a build -d 'compile robots into robot files (.ZQ0)'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a check -d 'compile robots and write nothing'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a fmt -d 'write robots in the one style, proven by the compiler'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a explain -d 'what an error number means'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a inspect -d 'read a robot file back (zq1c-inspect)'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a lsp -d 'the editor server (zq1c-lsp)'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a new -d 'write a small robot to start from'
complete -c zq1 -n "not __fish_seen_subcommand_from $zq1_commands" -a help -d 'this list, or what a command does'
complete -c zq1 -n '__fish_seen_subcommand_from build' -s p -d 'also write the preprocessed text (.ZQ!)'
complete -c zq1 -n '__fish_seen_subcommand_from build' -s l -d 'also write a listing (.lst)'
complete -c zq1 -n '__fish_seen_subcommand_from build' -s d -d 'add a debug section to the robot file'
complete -c zq1 -n '__fish_seen_subcommand_from build check' -l int16 -d 'compile as zq1c16 does'
complete -c zq1 -n '__fish_seen_subcommand_from build check' -F -a '(__fish_complete_suffix .ZQ1)'
complete -c zq1 -n '__fish_seen_subcommand_from inspect' -F -a '(__fish_complete_suffix .ZQ0)'
complete -c zq1 -n '__fish_seen_subcommand_from fmt' -l check -d 'list the files that would change'
complete -c zq1 -n '__fish_seen_subcommand_from fmt' -l diff -d 'show the change as a unified diff'
complete -c zq1 -n '__fish_seen_subcommand_from fmt' -l fast -d 'skip the proof'
complete -c zq1 -n '__fish_seen_subcommand_from explain' -a '(seq 0 39)'
complete -c zq1 -n '__fish_seen_subcommand_from help' -a "$zq1_commands"
