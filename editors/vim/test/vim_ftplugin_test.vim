" Vim end to end: the minimal vimrc of the editors' page (docs/tools/editors.md) (its ```vim block, with the clone's path),
" then a robot: the file type, the syntax, the comment form, and gf from +FILE lines to
" a file beside the source and to one beside the compiler found through PATH (a link to
" it in another folder).
"   ZQ1C_REPO=... vim -Nu NONE -i NONE -es -S vim_ftplugin_test.vim

let s:failures = []
function! s:Expect(condition, message) abort
  if !a:condition
    call add(s:failures, a:message)
  endif
endfunction

function! s:ReadmeVimrc(repo) abort
  " The editors' page of the documentation, whose lines a new user copies.
  let l:section = join(readfile(a:repo . '/docs/tools/editors.md'), "\n")
  let l:block = matchstr(l:section, '```vim\n\zs.\{-}\ze```')
  return split(substitute(l:block, '/path/to/zq1c', a:repo, 'g'), "\n")
endfunction

function! s:Main() abort
  let l:repo = $ZQ1C_REPO
  let l:vimrc = s:ReadmeVimrc(l:repo)
  call s:Expect(len(l:vimrc) > 0, 'docs/tools/editors.md has no vim block')
  let l:folder = tempname()
  call mkdir(l:folder . '/opt', 'p')
  call mkdir(l:folder . '/links')
  call mkdir(l:folder . '/robots')
  " A stand-in compiler: the plugin only asks where zq1c lives.
  call writefile(['#!/bin/sh'], l:folder . '/opt/zq1c')
  call setfperm(l:folder . '/opt/zq1c', 'rwxr-xr-x')
  call system('ln -s ' . shellescape(l:folder . '/opt/zq1c') . ' ' . shellescape(l:folder . '/links/zq1c'))
  let $PATH = l:folder . '/links:' . $PATH
  call writefile(['@SPEED=3'], l:folder . '/opt/SHARED.ZQH')
  call writefile(['@POWER=2'], l:folder . '/robots/LOCAL.zqh')
  call writefile(['// A robot for the test', 'ROBOT "T"', 'AUTHOR "A"', '+LOCAL.zqh',
        \ '+SHARED.ZQH', 'START:', 'END'], l:folder . '/robots/T.ZQ1')
  call writefile(l:vimrc, l:folder . '/vimrc')
  execute 'source ' . fnameescape(l:folder . '/vimrc')
  " Vim starts in another folder than the robot's.
  execute 'cd ' . fnameescape(l:folder)

  execute 'edit ' . fnameescape(l:folder . '/robots/T.ZQ1')
  call s:Expect(&filetype ==# 'zq1', 'the filetype is "' . &filetype . '"')
  call s:Expect(get(b:, 'current_syntax', '') ==# 'zq1', 'the syntax is not zq1')
  call s:Expect(&commentstring ==# '// %s', 'commentstring is "' . &commentstring . '"')
  call s:Expect(synIDattr(synID(1, 1, 1), 'name') ==# 'zq1Comment', 'line 1 is no comment')

  call cursor(4, 1)
  normal! gf
  call s:Expect(expand('%:p') ==# l:folder . '/robots/LOCAL.zqh', 'gf on +LOCAL.zqh opened "' . expand('%:p') . '"')
  execute 'edit ' . fnameescape(l:folder . '/robots/T.ZQ1')
  call cursor(5, 3)
  normal! gf
  call s:Expect(expand('%:p') ==# l:folder . '/opt/SHARED.ZQH', 'gf on +SHARED.ZQH opened "' . expand('%:p') . '"')

  call delete(l:folder, 'rf')
endfunction

try
  call s:Main()
catch
  call add(s:failures, v:exception . ' at ' . v:throwpoint)
endtry
if empty(s:failures)
  " In silent Ex mode only :verbose output reaches the terminal.
  verbose echo 'Vim: filetype, syntax, commentstring and gf to both include folders'
  qall!
endif
for s:failure in s:failures
  verbose echo 'FAIL: ' . s:failure
endfor
cquit 1
