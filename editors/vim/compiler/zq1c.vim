" Vim compiler file for zq1c, the ZQ1 robot compiler: `:compiler zq1c`, then `:make`
" compiles the current robot and fills the quickfix list from the gnu form of its error
" (zq1c --error-format=gnu): FILE:LINE:COL: error N: MESSAGE, FILE: error N: MESSAGE
" for an error that lies in no line, or FILE: error: TextError N: MESSAGE. The banner,
" the progress lines and the hint are left out of the list, and so is every line that
" starts with a blank: the source line and the caret line behind their gutter, which
" may read like a record but are none.
if exists('current_compiler')
  finish
endif
let current_compiler = 'zq1c'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=zq1c\ --error-format=gnu\ %:S
CompilerSet errorformat=%-G\ %.%#,%f:%l:%c:\ error\ %n:\ %m,%f:\ error\ %n:\ %m,%f:\ error:\ %m,%-G%.%#
