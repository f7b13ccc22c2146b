" Vim's :make with the compiler file compiler/zq1c.vim (or the one ZQ1C_VIM_COMPILER
" names: zq1, which runs zq1 check), headless: each robot of
" editors/vscode/test/gnu_cases.json is compiled by the real zq1c (found on PATH), and
" the quickfix list must hold exactly its error: file, line, column, number, message;
" also where the source line reads like a record of its own.
"   ZQ1C_REPO=... PATH=BUILD:$PATH vim -Nu NONE -i NONE -es -S vim_compiler_test.vim

let s:failures = []
function! s:Expect(actual, expected, message) abort
  if a:actual !=# a:expected
    call add(s:failures, a:message . ': ' . string(a:actual) . ' instead of ' . string(a:expected))
  endif
endfunction

function! s:Entries() abort
  let l:out = []
  for l:item in getqflist()
    if l:item.valid
      call add(l:out, {'file': fnamemodify(bufname(l:item.bufnr), ':t'), 'line': l:item.lnum,
            \ 'column': l:item.col, 'code': l:item.nr, 'message': l:item.text})
    endif
  endfor
  return l:out
endfunction

function! s:Main() abort
  let l:repo = $ZQ1C_REPO
  let l:compiler = empty($ZQ1C_VIM_COMPILER) ? 'zq1c' : $ZQ1C_VIM_COMPILER
  execute 'set runtimepath^=' . fnameescape(l:repo . '/editors/vim')
  " The compiler's output goes to the error file alone, not to the terminal as well.
  set shellpipe=>%s\ 2>&1
  let l:cases = json_decode(join(readfile(l:repo . '/editors/vscode/test/gnu_cases.json'), "\n")).cases
  for l:case in l:cases
    let l:folder = tempname()
    call mkdir(l:folder, 'p')
    let l:names = keys(l:case.files)
    for l:name in l:names
      call writefile(split(l:case.files[l:name], "\n", 1)[:-2], l:folder . '/' . l:name)
    endfor
    " The source is the case's first file: the one whose name ends in .ZQ1.
    let l:source = filter(copy(l:names), 'v:val =~# "\\.ZQ1$"')[0]
    execute 'cd ' . fnameescape(l:folder)
    execute 'edit! ' . fnameescape(l:source)
    execute 'compiler ' . l:compiler
    silent make!
    call s:Expect(s:Entries(), [l:case.expected], l:case.what)
    bwipeout!
  endfor
  " A failure of the line store, here a source that cannot be read, names the file alone.
  let l:folder = tempname()
  call mkdir(l:folder, 'p')
  execute 'cd ' . fnameescape(l:folder)
  edit! GONE.ZQ1
  execute 'compiler ' . l:compiler
  silent make!
  call s:Expect(s:Entries(), [{'file': 'GONE.ZQ1', 'line': 0, 'column': 0, 'code': -1,
        \ 'message': 'cannot open "GONE.ZQ1": No such file or directory'}], 'a source that cannot be read')
  bwipeout!
endfunction

try
  call s:Main()
catch
  call add(s:failures, 'stopped: ' . v:exception . ' at ' . v:throwpoint)
endtry
if empty(s:failures)
  qall!
endif
for s:failure in s:failures
  verbose echo s:failure
endfor
cquit!
