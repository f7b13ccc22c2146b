-- Neovim end to end, the third level: with the Lua lines of the editors' page (docs/tools/editors.md), a robot with three
-- independent errors shows all three as diagnostics, and :ZQ1Flattened opens the
-- flattened code of a robot with an include file in a scratch buffer, the cursor's line
-- marked on both sides.
--   ZQ1C_REPO=... PATH=<folder of zq1c-lsp>:$PATH nvim --headless -u NONE -c 'luafile nvim_views_test.lua'

local common = dofile(assert(os.getenv('ZQ1C_REPO'), 'ZQ1C_REPO names the repository') ..
                      '/editors/vim/test/common.lua')
local repo, fail, expect, read, write = common.repo, common.fail, common.expect, common.read, common.write
local readme_setup = common.editors_page_setup

local function main()
  assert(load(readme_setup(), 'docs/tools/editors.md'))()
  vim.cmd('filetype plugin indent on')
  vim.cmd('syntax on')

  local folder = vim.fn.tempname()
  vim.fn.mkdir(folder, 'p')
  write(folder .. '/moves.zqh', '@TURN=HITS+1\n')
  -- Three faults that do not follow from one another, on lines 6, 7 and 9.
  local broken = folder .. '/BROKEN.ZQ1'
  write(broken, table.concat({
    'ROBOT "Broken"', 'AUTHOR "Tests"', '+moves.zqh', 'START:', '        HITS = 0',
    '        STPE', '        HITS = (1', '        RIGHT', '        X = 2', '        GOTO START', '' }, '\n'))
  vim.cmd('edit ' .. vim.fn.fnameescape(broken))
  local buffer = vim.api.nvim_get_current_buf()
  local all = vim.wait(30000, function() return #vim.diagnostic.get(buffer) == 3 end, 100)
  local found = {}
  for _, diagnostic in ipairs(vim.diagnostic.get(buffer)) do table.insert(found, diagnostic.lnum + 1) end
  table.sort(found)
  expect(all, 'the diagnostics were ' .. vim.inspect(vim.diagnostic.get(buffer)))
  expect(vim.inspect(found) == vim.inspect({ 6, 7, 9 }), 'the errors are on lines ' .. vim.inspect(found))

  -- The flattened view of a robot that compiles, from its line 6.
  local robot = folder .. '/GOOD.ZQ1'
  write(robot, table.concat({
    'ROBOT "Good"', 'AUTHOR "Tests"', '+moves.zqh', 'START:', '        HITS = 0',
    'LOOP:   HITS = @TURN', '        IF(HITS>3) RIGHT', '        GOTO LOOP', '' }, '\n'))
  vim.cmd('edit ' .. vim.fn.fnameescape(robot))
  local source = vim.api.nvim_get_current_buf()
  local ready = vim.wait(30000, function()
    return #vim.lsp.buf_get_clients(source) > 0 and vim.diagnostic.get(source) ~= nil and
      #vim.lsp.buf_request_sync(source, 'textDocument/documentSymbol',
        { textDocument = vim.lsp.util.make_text_document_params() }, 1000) > 0
  end, 100)
  expect(ready, 'zq1c-lsp did not answer for GOOD.ZQ1')
  vim.api.nvim_win_set_cursor(0, { 6, 0 })
  vim.cmd('ZQ1Flattened')
  local flat
  local shown = vim.wait(10000, function()
    flat = vim.api.nvim_get_current_buf()
    return flat ~= source and vim.bo[flat].buftype == 'nofile'
  end, 50)
  expect(shown, 'no scratch buffer opened')
  local lines = vim.api.nvim_buf_get_lines(flat, 0, -1, false)
  local text = table.concat(lines, '\n')
  expect(text:find('HITS = HITS+1', 1, true), 'the macro is not expanded:\n' .. text)
  expect(not text:find('@', 1, true) and not text:find('{', 1, true), 'the view is not flat:\n' .. text)
  expect(text:find('IFN L _l1', 1, true), 'the IF is not translated:\n' .. text)
  expect(not vim.bo[flat].modifiable, 'the scratch buffer can be changed')
  -- The marked line is the cursor's in the scratch buffer: LOOP: from line 6.
  local row = vim.api.nvim_win_get_cursor(0)[1]
  expect(lines[row] == 'LOOP:', 'the marked line is "' .. tostring(lines[row]) .. '"')
  local namespace = vim.api.nvim_create_namespace('zq1_flattened')
  local marks = vim.api.nvim_buf_get_extmarks(flat, namespace, 0, -1, {})
  expect(#marks == 1 and marks[1][2] == row - 1, 'the flattened view marks ' .. vim.inspect(marks))
  local source_marks = vim.api.nvim_buf_get_extmarks(source, namespace, 0, -1, {})
  expect(#source_marks == 1 and source_marks[1][2] == 5, 'the source marks ' .. vim.inspect(source_marks))

  vim.fn.delete(folder, 'rf')
end

local ok, message = pcall(main)
if not ok then
  io.stderr:write('FAIL: ' .. tostring(message) .. '\n')
  vim.cmd('cquit 1')
end
io.stdout:write('Neovim: three errors at once, the flattened view in a scratch buffer\n')
vim.cmd('qa!')
