# bash completion for zq1c, zq1c16, zq1c-inspect and zq1c-lsp. Installed once under
# each command's name, as bash-completion loads a command's completion by its name.

_zq1c_files() {
    # Files with one of the extensions in $1 (any case), and folders to walk into.
    local IFS=$'\n'
    COMPREPLY+=($(compgen -f -X "!*.@($1)" -- "$cur"))
    COMPREPLY+=($(compgen -d -- "$cur"))
}

_zq1c() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    shopt -s extglob nocaseglob 2>/dev/null
    case ${COMP_WORDS[0]##*/} in
    zq1c-inspect)
        if [[ $prev == --at ]]; then return; fi
        if [[ $prev == --source-dir ]]; then
            COMPREPLY=($(compgen -d -- "$cur"))
            return
        fi
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--json --source --at --source-dir --diff --help --version' -- "$cur"))
        else
            _zq1c_files 'ZQ0|zq0'
        fi ;;
    zq1c-lsp)
        if [[ $prev == --debounce-ms ]]; then return; fi
        COMPREPLY=($(compgen -W '--debounce-ms --stdio --version' -- "$cur")) ;;
    *)
        if [[ $prev == --explain ]]; then return; fi
        if [[ $cur == -* ]]; then
            local words='-p -l -d --error-format=gnu --error-format=json'
            ((COMP_CWORD == 1)) && words+=' -h --help --version --explain'
            COMPREPLY=($(compgen -W "$words" -- "$cur"))
        else
            _zq1c_files 'ZQ1|zq1'
        fi ;;
    esac
}

complete -o filenames -F _zq1c zq1c zq1c16 zq1c-inspect zq1c-lsp
