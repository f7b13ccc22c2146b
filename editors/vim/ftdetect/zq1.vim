" ZQ1 robot programs (.ZQ1) and the include files that they share (.zqh).
autocmd BufRead,BufNewFile *.ZQ1,*.zq1,*.zqh setfiletype zq1
