-- Formatting in Neovim: the Lua lines of the editors' page (docs/tools/editors.md) start the server, which formats a robot
-- buffer (textDocument/formatting, the buffer's <leader>f mapping); then the file-type
-- plugin's formatprg, zq1 fmt -, formats a selection with gq and keeps its indentation.
--   ZQ1C_REPO=... PATH=<folders of zq1c-lsp and zq1>:$PATH nvim --headless -u NONE -c 'luafile nvim_format_test.lua'

local common = dofile(assert(os.getenv('ZQ1C_REPO'), 'ZQ1C_REPO names the repository') ..
                      '/editors/vim/test/common.lua')
local repo, fail, expect, read, write = common.repo, common.fail, common.expect, common.read, common.write
local readme_setup = common.editors_page_setup

local function buffer_text(buffer)
  return table.concat(vim.api.nvim_buf_get_lines(buffer, 0, -1, false), '\n')
end

local function main()
  assert(load(readme_setup(), 'docs/tools/editors.md'))()
  vim.cmd('filetype plugin indent on')

  local folder = vim.fn.tempname()
  vim.fn.mkdir(folder, 'p')
  local robot = folder .. '/R.ZQ1'
  local file = assert(io.open(robot, 'wb'))
  file:write('ROBOT "R"\nAUTHOR "A"\nMAIN()\n{\nCNT=0\nWHILE(CNT<3){\nCNT=CNT+1\n}\n\n\n}\n')
  file:close()
  vim.cmd('edit ' .. vim.fn.fnameescape(robot))
  local buffer = vim.api.nvim_get_current_buf()
  local attached = vim.wait(30000, function() return next(vim.lsp.buf_get_clients(buffer)) ~= nil end, 50)
  expect(attached, 'zq1c-lsp did not attach to the buffer')
  local ready = vim.wait(30000, function()
    for _, client in pairs(vim.lsp.buf_get_clients(buffer)) do
      if client.initialized or client.server_capabilities then return true end
    end
    return false
  end, 50)
  expect(ready, 'zq1c-lsp did not initialize')

  -- <leader>f, as the editors' page maps it; Neovim 0.7 formats through formatting_sync.
  expect(vim.fn.maparg('<leader>f', 'n', false, true).buffer == 1, '<leader>f is not mapped in the buffer')
  if vim.lsp.buf.format then
    vim.lsp.buf.format({ async = false, timeout_ms = 10000 })
  else
    vim.lsp.buf.formatting_sync(nil, 10000)
  end
  local expected = 'ROBOT "R"\nAUTHOR "A"\nMAIN()\n{\n    CNT = 0\n    WHILE(CNT < 3){\n' ..
                   '        CNT = CNT + 1\n    }\n\n}'
  expect(buffer_text(buffer) == expected, 'the buffer was formatted as:\n' .. buffer_text(buffer))

  -- gq with formatprg: a piece of a block, indented as it stands.
  expect(vim.bo.formatprg == 'zq1 fmt -', 'formatprg is "' .. vim.bo.formatprg .. '"')
  vim.api.nvim_buf_set_lines(buffer, 0, -1, false,
                             { 'ROBOT "R"', 'AUTHOR "A"', 'MAIN()', '{', '    X1=1', '    IF(X1>0){', 'STEP', '}', '}' })
  vim.api.nvim_win_set_cursor(0, { 5, 0 })
  vim.cmd('normal! gq3j')
  local piece = table.concat(vim.api.nvim_buf_get_lines(buffer, 4, 8, false), '\n')
  expect(piece == '    X1 = 1\n    IF(X1 > 0){\n        STEP\n    }', 'gq gave:\n' .. piece)

  vim.fn.delete(folder, 'rf')
end

local ok, message = pcall(main)
if not ok then fail(tostring(message)) end
io.stdout:write('Neovim: the buffer formatted through zq1c-lsp, and a selection through zq1 fmt -\n')
vim.cmd('qa!')
