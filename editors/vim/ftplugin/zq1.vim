" Vim filetype plugin for ZQ1 robot programs: comments, and include files for gf, [i,
" [I and :checkpath.

if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

" A comment runs from // to the end of the line; a % at the start of a line begins one
" too, but // is the form to write.
setlocal commentstring=//\ %s
setlocal comments=://,:%
setlocal formatoptions-=t formatoptions+=croql

" An include line is +FILE at the start of a line; 'isfname' takes the + into the name
" under the cursor, and 'includeexpr' drops it again.
setlocal include=^\\s*+
setlocal includeexpr=substitute(v:fname,'^+','','')
" Macros are defined as @NAME=... or @NAME(n)=...
setlocal define=^\\s*@

" The compiler looks for an include file in the source's folder, then in the folder of
" its own executable, links resolved: 'path' does the same with the zq1c on PATH.
let s:compiler = exepath('zq1c')
let &l:path = '.'
if s:compiler !=# ''
  let &l:path .= ',' . escape(fnamemodify(resolve(s:compiler), ':p:h'), ' ,\')
endif

" gq and = run the lines through the formatter, which keeps the indentation of the first
" line and leaves the lines as they were when it cannot prove them the same program.
if executable('zq1')
  setlocal formatprg=zq1\ fmt\ -
  setlocal equalprg=zq1\ fmt\ -
endif

let b:undo_ftplugin = 'setlocal commentstring< comments< formatoptions< include< includeexpr< define< path< formatprg< equalprg<'
