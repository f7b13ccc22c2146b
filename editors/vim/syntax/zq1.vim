" Vim syntax file for ZQ1, the language of fighting-robot programs compiled by zq1c.
" Keywords match in any case: the compiler reads everything outside quotes upper-cased.
" Where two items start at the same place the one defined later wins, so the file goes
" from the general (operators, words) to the particular (directives, comments).

if exists('b:current_syntax')
  finish
endif

syntax case ignore
setlocal iskeyword=a-z,A-Z,48-57,_,$

syntax match zq1Operator "&&\|||\|==\|!=\|<>\|>=\|<=\|<<\|>>\|[-+*/&|^~!<>=?%]"

" Commands, registers and the sides. COLOR, LEFT and RIGHT are matches, not keywords
" (a keyword would beat every match), so that the directives below can take them over.
syntax keyword zq1Command NOP ACT CALL CLEAR COMMAND COPYP DUMP FILL GOTO IFY IFN
syntax keyword zq1Command PIXEL PLANE POP PUSH RADAR RECV RECVP RET SAY SELECT
syntax keyword zq1Command SEND SENDP SET SHOT SPY STEP TEST TEXT END
syntax match zq1Command "\<\%(COLOR\|LEFT\|RIGHT\)\>"
syntax keyword zq1Register X Y D N K R T E M I A B C P L S H
syntax match zq1Side "\<\%(FRONT\|BACK\)\>"
" LEFT and RIGHT are values behind an operator or a command word, turning commands alone.
syntax match zq1Side "\%([=(,<>!+\-*/&|^~[]\s*\)\@<=\<\%(LEFT\|RIGHT\)\>"
syntax match zq1Side "\%(\<\%(ACT\|CALL\|CLEAR\|COLOR\|COMMAND\|COPYP\|FILL\|GOTO\|IFY\|IFN\|PIXEL\|PLANE\|RADAR\|RECV\|RECVP\|SELECT\|SEND\|SENDP\|SET\|SHOT\)\s\+\%([A-Za-z0-9_$[\]#']\+\s\+\)\=\)\@<=\%(LEFT\|RIGHT\)\>"
syntax keyword zq1Structure IF ELSE WHILE DO FOR BREAK CONTINUE RETURN MAIN
syntax keyword zq1Define DEF

" Numbers: decimal, #hex and 0x hex, and characters 'A' or '\n'.
syntax match zq1Number "\<[0-9]\+\>"
syntax match zq1Number "\%(#\|\<0x\)\x*"
syntax match zq1Character "'\%(\\.\|[^'\\]\)'"

" Macros: @NAME or @NAME(args) uses, @1 to @9 the parameters of a body, and
" @NAME=body or @NAME(n)=body on a line of its own defines.
syntax match zq1Macro "@[A-Za-z0-9_$]*"
syntax match zq1MacroParameter "@[1-9]\>"
syntax match zq1MacroDefinition "^\s*@[A-Za-z0-9_$ \t]*\%(([0-9])\)\=\s*\ze="

" Labels NAME: at the start of a statement; functions NAME() on a line of their own.
syntax match zq1Label "\%(^\|;\)\@<=\s*[A-Za-z0-9_$]\+:"
syntax match zq1Function "^\s*[A-Za-z0-9_$]\+()\ze\s*\%({\|$\|//\|%\)"
syntax match zq1Structure "^\s*MAIN()"

" Strings end early where a comment starts. &NAME in a command's text stands for the
" value or address of a name; DEF initialisers may hold \xHH escapes.
syntax region zq1String start=+"+ end=+"+ end=+\ze//+ end=+\s\zs\ze%+ oneline contains=zq1Reference,zq1Escape
syntax match zq1Reference "&[A-Za-z0-9_$[\]#+\-']*" contained
syntax match zq1Escape "\\x.." contained
syntax region zq1PackedString start=+\%(=\s*\)\@<='\%([^']\{2,}\)\@=+ end=+'\ze\s*\%($\|;\|//\|%\)+ oneline contains=zq1Escape

" Header section: the directives before START: or MAIN().
syntax match zq1Directive "^\s*\%(ROBOT\|AUTHOR\)\ze[ \t]"
syntax match zq1Directive "^\s*COLOR\ze[ \t]\+\x\{6}\s*\%($\|//\|%\)" nextgroup=zq1HexValue skipwhite
syntax match zq1HexValue "\x\+" contained
syntax region zq1Image matchgroup=zq1Directive start="^\s*IMAGE\ze[ \t]" end="$" end="\ze//" end="\s\zs\ze%" oneline contains=zq1HexValue
syntax match zq1Directive "^\s*\%(FRONT\|RIGHT\|BACK\|LEFT\)\ze[ \t]\+\%(EYE\|GUN\)\>" nextgroup=zq1Mount skipwhite
syntax keyword zq1Mount EYE GUN contained

" +FILE on a line of its own: the file's lines stand in its place.
syntax match zq1Include "^\s*+.\{-}\ze\s*\%($\|//\|\s%\)"

" Comments are cut before anything else is read, inside quotes too: at //, at a % that
" begins the line and at a % behind a blank (a % behind anything else is the remainder).
syntax match zq1Comment "//.*$" contains=@Spell
syntax match zq1Comment "\%(^\|[ \t]\)\@<=%.*$" contains=@Spell

highlight default link zq1Operator Operator
highlight default link zq1Command Statement
highlight default link zq1Register Identifier
highlight default link zq1Side Constant
highlight default link zq1Structure Conditional
highlight default link zq1Define StorageClass
highlight default link zq1Number Number
highlight default link zq1Character Character
highlight default link zq1Macro Macro
highlight default link zq1MacroParameter Identifier
highlight default link zq1MacroDefinition Macro
highlight default link zq1Label Label
highlight default link zq1Function Function
highlight default link zq1String String
highlight default link zq1Reference Special
highlight default link zq1Escape SpecialChar
highlight default link zq1PackedString String
highlight default link zq1Directive PreProc
highlight default link zq1HexValue Number
highlight default link zq1Mount Constant
highlight default link zq1Include Include
highlight default link zq1Comment Comment

let b:current_syntax = 'zq1'
