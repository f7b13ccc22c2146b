" Vim compiler file for zq1 check: `:compiler zq1`, then `:make` checks the current robot
" (compiles it and writes no file) and fills the quickfix list from the gnu form of its
" error, as compiler/zq1c.vim reads it; `:let g:zq1_int16 = 1` checks by zq1c16's rules.
if exists('current_compiler')
  finish
endif
let current_compiler = 'zq1'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

if get(g:, 'zq1_int16', 0)
  CompilerSet makeprg=zq1\ check\ --int16\ %:S
else
  CompilerSet makeprg=zq1\ check\ %:S
endif
CompilerSet errorformat=%-G\ %.%#,%f:%l:%c:\ error\ %n:\ %m,%f:\ error\ %n:\ %m,%f:\ error:\ %m,%-G%.%#
