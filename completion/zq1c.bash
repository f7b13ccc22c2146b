# bash completion for zq1, zq1c, zq1c16, zq1c-inspect and zq1c-lsp. Installed once under
# each command's name, as bash-completion loads a command's completion by its name.
# The shell's options that the file patterns need are set for the completion alone and
# put back as they were.

_zq1c_files() {
    # Files with one of the extensions in $1 (any case), and folders to walk into.
    local IFS=$'\n'
    COMPREPLY+=($(compgen -f -X "!*.@($1)" -- "$cur"))
    COMPREPLY+=($(compgen -d -- "$cur"))
}

_zq1c_words() {
    COMPREPLY+=($(compgen -W "$1" -- "$cur"))
}

_zq1c_error_numbers() {
    _zq1c_words "$(echo {0..39})"
}

_zq1c_inspect() {
    if [[ $prev == --at ]]; then return; fi
    if [[ $prev == --source-dir ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        _zq1c_words '--json --source --at --source-dir --diff --help --version'
    else
        _zq1c_files 'ZQ0|zq0'
    fi
}

_zq1c_lsp() {
    if [[ $prev == --debounce-ms ]]; then return; fi
    _zq1c_words '--debounce-ms --stdio --int16 --version'
}

_zq1c_compiler() {
    if [[ $prev == --explain ]]; then
        _zq1c_error_numbers
        return
    fi
    if [[ $cur == -* ]]; then
        local words='-p -l -d --error-format=gnu --error-format=json'
        ((COMP_CWORD == 1)) && words+=' -h --help --version --explain'
        _zq1c_words "$words"
    else
        _zq1c_files 'ZQ1|zq1'
    fi
}

# zq1: the options every command takes, the command, then the command's own words.
_zq1c_front_door() {
    local commands='build check fmt lint explain inspect lsp new help'
    local common='--color=auto --color=always --color=never -q -v --help'
    local i command='' at=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} != -* ]]; then
            command=${COMP_WORDS[i]} at=$i
            break
        fi
    done
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then _zq1c_words "$common --version"; else _zq1c_words "$commands"; fi
        return
    fi
    case $command in
    build | check)
        if [[ $cur == -* ]]; then
            local flags='--int16 --no-warnings'
            [[ $command == build ]] && flags='-p -l -d --int16 --no-warnings --all-errors'
            _zq1c_words "$flags $common"
        else
            _zq1c_files 'ZQ1|zq1'
        fi ;;
    fmt)
        if [[ $cur == -* ]]; then
            _zq1c_words "--check --diff --fast $common"
        else
            _zq1c_files 'ZQ1|zq1|zqh|ZQH'
        fi ;;
    lint)
        if [[ $cur == -* ]]; then
            _zq1c_words "--all --format=gnu --format=json --format=sarif $common"
        else
            _zq1c_files 'ZQ1|zq1'
        fi ;;
    explain) ((COMP_CWORD == at + 1)) && _zq1c_error_numbers ;;
    help) ((COMP_CWORD == at + 1)) && _zq1c_words "$commands" ;;
    inspect) _zq1c_inspect ;;
    lsp) _zq1c_lsp ;;
    esac
}

_zq1c() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local restore
    restore=$(shopt -p extglob nocaseglob)
    shopt -s extglob nocaseglob
    COMPREPLY=()
    case ${COMP_WORDS[0]##*/} in
    zq1) _zq1c_front_door ;;
    zq1c-inspect) _zq1c_inspect ;;
    zq1c-lsp) _zq1c_lsp ;;
    *) _zq1c_compiler ;;
    esac
    eval "$restore"
}

complete -o filenames -F _zq1c zq1 zq1c zq1c16 zq1c-inspect zq1c-lsp
