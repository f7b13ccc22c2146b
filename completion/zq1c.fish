# fish completion for the zq1c tools.
for compiler in zq1c zq1c16
    complete -c $compiler -s p -d 'also write the preprocessed text (.ZQ!)'
    complete -c $compiler -s l -d 'also write a listing (.lst)'
    complete -c $compiler -s d -d 'add a debug section to the robot file'
    complete -c $compiler -s h -l help -d 'the usage text and every command form'
    complete -c $compiler -l version -d 'the name and version'
    complete -c $compiler -l error-format -x -a 'gnu json' -d 'write the error on standard error in a form tools read'
    complete -c $compiler -l explain -x -d 'what an error number means'
end
complete -c zq1c-inspect -l json -d 'the whole reading as one JSON document'
complete -c zq1c-inspect -l source -d 'the robot as a ZQ1 program'
complete -c zq1c-inspect -l at -x -d 'the statement holding a code address'
complete -c zq1c-inspect -l source-dir -x -a '(__fish_complete_directories)' -d 'where the sources stand'
complete -c zq1c-inspect -l diff -d 'what changed between two robot files'
complete -c zq1c-inspect -s h -l help -d 'the usage text'
complete -c zq1c-inspect -l version -d 'the name and version'
complete -c zq1c-lsp -f
complete -c zq1c-lsp -l debounce-ms -x -d 'milliseconds to wait after a change'
complete -c zq1c-lsp -l stdio -d 'standard input and output, the only transport'
complete -c zq1c-lsp -l version -d 'the name and version'
