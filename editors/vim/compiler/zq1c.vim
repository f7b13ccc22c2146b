" Vim compiler file for zq1c, the ZQ1 robot compiler: `:compiler zq1c`, then `:make`
" compiles the current robot and fills the quickfix list from the gnu form of its error
" (zq1c --error-format=gnu): FILE:LINE:COL: error N: MESSAGE, or FILE: error N: MESSAGE
" for an error that lies in no line. The banner, the progress lines, the echoed source
" line, the caret line and the hint are left out of the list.
if exists('current_compiler')
  finish
endif
let current_compiler = 'zq1c'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=zq1c\ --error-format=gnu\ %:S
CompilerSet errorformat=%f:%l:%c:\ error\ %n:\ %m,%f:\ error\ %n:\ %m,%-G%.%#
