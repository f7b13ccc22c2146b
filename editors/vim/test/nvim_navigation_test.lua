-- Neovim end to end, past the first level: with the Lua lines of the editors' page (docs/tools/editors.md), a label renamed
-- in the program and in its include file (the buffers, saved, compile to the same robot
-- file as before), a quick fix applied to a misspelt command, and signature help.
--   ZQ1C_REPO=... PATH=<folders of zq1c-lsp and zq1c>:$PATH nvim --headless -u NONE -c 'luafile nvim_navigation_test.lua'

local common = dofile(assert(os.getenv('ZQ1C_REPO'), 'ZQ1C_REPO names the repository') ..
                      '/editors/vim/test/common.lua')
local repo, fail, expect, read, write = common.repo, common.fail, common.expect, common.read, common.write
local readme_setup = common.editors_page_setup

-- The robot file that zq1c makes of the program on disk.
local function compiled(robot)
  local output = vim.fn.system({ 'zq1c', robot })
  expect(output:find('Ok!', 1, true), 'zq1c did not compile ' .. robot .. ':\n' .. output)
  return read(robot:gsub('1$', '0'))
end

local function floating_text()
  for _, window in ipairs(vim.api.nvim_list_wins()) do
    if vim.api.nvim_win_get_config(window).relative ~= '' then
      return table.concat(vim.api.nvim_buf_get_lines(vim.api.nvim_win_get_buf(window), 0, -1, false), '\n')
    end
  end
end

local function main()
  assert(load(readme_setup(), 'docs/tools/editors.md'))()
  vim.cmd('filetype plugin indent on')
  vim.cmd('syntax on')

  local folder = vim.fn.tempname()
  vim.fn.mkdir(folder, 'p')
  local robot = folder .. '/HUNT.ZQ1'
  local include = folder .. '/aim.zqh'
  write(robot, table.concat({
    'ROBOT "Hunt"', 'AUTHOR "Tests"', '@SHOTS=3', 'START:', '        HITS = 0',
    'LOOP:   RADAR FRONT', '        IF R>0: AIM', '        GOTO LOOP', '+aim.zqh', '' }, '\n'))
  write(include, table.concat({
    'AIM:    SHOT @SHOTS', '        HITS = HITS + 1', '        SAY "hits &hits ok"', '        GOTO LOOP', '' }, '\n'))
  local before = compiled(robot)

  vim.cmd('edit ' .. vim.fn.fnameescape(robot))
  local buffer = vim.api.nvim_get_current_buf()
  -- Ready once the outline answers with the program's labels.
  local ready = vim.wait(30000, function()
    if #vim.lsp.buf_get_clients(buffer) == 0 then return false end
    local answers = vim.lsp.buf_request_sync(buffer, 'textDocument/documentSymbol',
      { textDocument = vim.lsp.util.make_text_document_params() }, 1000)
    for _, answer in pairs(answers or {}) do
      for _, symbol in ipairs(answer.result or {}) do
        if symbol.name == 'LOOP' then return true end
      end
    end
    return false
  end, 100)
  expect(ready, 'zq1c-lsp gave no outline with LOOP')

  -- Rename LOOP (from GOTO LOOP on line 8) to SEEK: both files change.
  vim.api.nvim_win_set_cursor(0, { 8, 14 })
  vim.lsp.buf.rename('SEEK')
  local renamed = vim.wait(10000, function()
    local other = vim.fn.bufnr(include)
    return other > 0 and vim.api.nvim_buf_get_lines(other, 3, 4, false)[1] == '        GOTO SEEK'
  end, 50)
  expect(renamed, 'aim.zqh was not renamed: ' .. vim.inspect(vim.fn.bufnr(include) > 0 and
    vim.api.nvim_buf_get_lines(vim.fn.bufnr(include), 0, -1, false)))
  local lines = vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
  expect(lines[6] == 'SEEK:   RADAR FRONT', 'line 6 is "' .. lines[6] .. '"')
  expect(lines[8] == '        GOTO SEEK', 'line 8 is "' .. lines[8] .. '"')
  vim.cmd('silent wall')
  expect(read(include):find('GOTO SEEK', 1, true), 'aim.zqh on disk does not say GOTO SEEK')
  expect(compiled(robot) == before, 'the renamed robot compiles to another robot file')

  -- A misspelt command on line 8: the quick fix puts RIGHT there.
  vim.api.nvim_buf_set_lines(buffer, 7, 8, false, { '        RIGTH' })
  -- (The rename's edits reach the server one buffer at a time, and a compile between them
  -- may publish an error that the next one clears: the wait is for RIGTH's own.)
  local broken = vim.wait(10000, function()
    local now = vim.diagnostic.get(buffer)
    return #now == 1 and now[1].lnum == 7
  end, 50)
  expect(broken, 'no diagnostic for RIGTH on line 8: ' .. vim.inspect(vim.diagnostic.get(buffer)))
  vim.ui.select = function(items, _, on_choice) on_choice(items[1], 1) end
  vim.api.nvim_win_set_cursor(0, { 8, 9 })
  vim.lsp.buf.code_action()
  local fixed = vim.wait(10000, function()
    return vim.api.nvim_buf_get_lines(buffer, 7, 8, false)[1] == '        RIGHT'
  end, 50)
  expect(fixed, 'the quick fix left line 8 as "' .. vim.api.nvim_buf_get_lines(buffer, 7, 8, false)[1] .. '"')
  local clear = vim.wait(10000, function() return #vim.diagnostic.get(buffer) == 0 end, 50)
  expect(clear, 'the fixed robot still has a diagnostic')

  -- Signature help behind SEND and its first operand: the form with two operands.
  vim.api.nvim_buf_set_lines(buffer, 7, 8, false, { '        SEND HITS ' })
  vim.api.nvim_win_set_cursor(0, { 8, 17 })
  vim.lsp.buf.signature_help()
  local shown = vim.wait(10000, function()
    local text = floating_text()
    return text ~= nil and text:find('SEND Var Var', 1, true) ~= nil
  end, 50)
  expect(shown, 'signature help showed ' .. tostring(floating_text()))

  vim.fn.delete(folder, 'rf')
end

local ok, message = pcall(main)
if not ok then
  io.stderr:write('FAIL: ' .. tostring(message) .. '\n')
  vim.cmd('cquit 1')
end
io.stdout:write('Neovim: a label renamed across two files, a quick fix applied, signature help shown\n')
vim.cmd('qa!')
