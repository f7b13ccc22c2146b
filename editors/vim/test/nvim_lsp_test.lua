-- End to end in Neovim: the Lua lines of the editors' page (docs/tools/editors.md) set Neovim up as a new user would, then
-- an example robot with an error gets its diagnostic at the right line, the syntax file
-- colours it, the file-type plugin sets the comment form, K shows a command's hover
-- text and gd jumps to a label.
--   ZQ1C_REPO=... PATH=<folder of zq1c-lsp>:$PATH nvim --headless -u NONE -c 'luafile nvim_lsp_test.lua'

local common = dofile(assert(os.getenv('ZQ1C_REPO'), 'ZQ1C_REPO names the repository') ..
                      '/editors/vim/test/common.lua')
local repo, fail, expect, read, write = common.repo, common.fail, common.expect, common.read, common.write
local readme_setup = common.editors_page_setup

local function main()
  assert(load(readme_setup(), 'docs/tools/editors.md'))()
  -- What Neovim does after the user's init.lua.
  vim.cmd('filetype plugin indent on')
  vim.cmd('syntax on')

  -- SCOUT.ZQ1 with its line 27, RIGHT, mistyped: ERROR 7 for that line.
  local folder = vim.fn.tempname()
  vim.fn.mkdir(folder, 'p')
  local lines = vim.split(read(repo .. '/examples/SCOUT.ZQ1'), '\n', { plain = true })
  expect(lines[27] == '        RIGHT', 'line 27 of SCOUT.ZQ1 is no longer RIGHT')
  lines[27] = '        RIGTH'
  local robot = folder .. '/SCOUT.ZQ1'
  local file = assert(io.open(robot, 'wb'))
  file:write(table.concat(lines, '\n'))
  file:close()

  vim.cmd('edit ' .. vim.fn.fnameescape(robot))
  local buffer = vim.api.nvim_get_current_buf()
  expect(vim.bo.filetype == 'zq1', 'the filetype is "' .. vim.bo.filetype .. '", not zq1')

  local arrived = vim.wait(30000, function() return #vim.diagnostic.get(buffer) > 0 end, 50)
  expect(arrived, 'no diagnostic arrived from zq1c-lsp')
  local diagnostics = vim.diagnostic.get(buffer)
  expect(#diagnostics == 1, #diagnostics .. ' diagnostics instead of one')
  expect(diagnostics[1].lnum == 26, 'the diagnostic is on line ' .. (diagnostics[1].lnum + 1) .. ', not 27')
  expect(diagnostics[1].col == 8 and diagnostics[1].end_col == 13,
         'the diagnostic spans columns ' .. diagnostics[1].col .. ' to ' .. tostring(diagnostics[1].end_col) ..
         ', not RIGTH (8 to 13)')
  local message = vim.split(diagnostics[1].message, '\n', { plain = true })
  expect(message[1] == 'ERROR 7: Unknown command after START' and #message == 2,
         'the diagnostic says "' .. diagnostics[1].message .. '", not its error and hint')
  expect(diagnostics[1].code == 7, 'the diagnostic\'s code is ' .. tostring(diagnostics[1].code))

  -- The syntax file at work on the same buffer.
  local function group(line, text)
    local column = lines[line]:find(text, 1, true)
    return vim.fn.synIDattr(vim.fn.synID(line, column, 1), 'name')
  end
  expect(group(28, 'GOTO') == 'zq1Command', 'GOTO is ' .. group(28, 'GOTO'))
  expect(group(1, '//') == 'zq1Comment', 'the comment is ' .. group(1, '//'))
  expect(group(19, 'PATROL') == 'zq1Label', 'PATROL: is ' .. group(19, 'PATROL'))

  expect(vim.bo.commentstring == '// %s', 'commentstring is "' .. vim.bo.commentstring .. '"')
  expect(vim.bo.omnifunc == 'v:lua.vim.lsp.omnifunc', 'omnifunc is "' .. vim.bo.omnifunc .. '"')

  -- K on GOTO (line 28) opens a floating window with the command's forms.
  vim.api.nvim_win_set_cursor(0, { 28, (lines[28]:find('GOTO', 1, true)) })
  vim.cmd('normal K')
  local function hover_text()
    for _, window in ipairs(vim.api.nvim_list_wins()) do
      if vim.api.nvim_win_get_config(window).relative ~= '' then
        local shown = vim.api.nvim_buf_get_lines(vim.api.nvim_win_get_buf(window), 0, -1, false)
        return table.concat(shown, '\n')
      end
    end
  end
  local hovered = vim.wait(10000, function() return hover_text() ~= nil end, 50)
  expect(hovered, 'K opened no hover window')
  expect(hover_text():find('GOTO', 1, true), 'the hover text does not name GOTO: ' .. hover_text())
  for _, window in ipairs(vim.api.nvim_list_wins()) do
    if vim.api.nvim_win_get_config(window).relative ~= '' then vim.api.nvim_win_close(window, true) end
  end

  -- gd on GOTO PATROL (line 28) jumps to PATROL: on line 19, through the buffer's own
  -- mapping (Vim's built-in gd might find the same line by a text search).
  expect(vim.fn.maparg('gd', 'n', false, true).buffer == 1, 'gd is not mapped in the buffer')
  vim.api.nvim_win_set_cursor(0, { 28, lines[28]:find('PATROL', 1, true) + 1 })
  vim.cmd('normal gd')
  local jumped = vim.wait(10000, function() return vim.api.nvim_win_get_cursor(0)[1] == 19 end, 50)
  expect(jumped, 'the cursor stayed on line ' .. vim.api.nvim_win_get_cursor(0)[1] .. ' instead of jumping to 19')

  vim.fn.delete(folder, 'rf')
end

local ok, message = pcall(main)
if not ok then fail(tostring(message)) end
io.stdout:write('Neovim: the diagnostic on line 27, the hover on K, the jump on gd to line 19\n')
vim.cmd('qa!')
