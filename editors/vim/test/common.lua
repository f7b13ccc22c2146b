-- What the Neovim tests share: the repository they run in, how a test fails, reading
-- and writing files, and the Lua lines of the editors' page (docs/tools/editors.md),
-- which set Neovim up as a new user would. Each test loads it with dofile.
local common = {}

common.repo = assert(os.getenv('ZQ1C_REPO'), 'ZQ1C_REPO names the repository')

function common.fail(message)
  io.stderr:write('FAIL: ' .. message .. '\n')
  vim.cmd('cquit 1')
end

function common.expect(condition, message)
  if not condition then error(message, 2) end
end

function common.read(path)
  local file = assert(io.open(path, 'rb'))
  local text = file:read('*a')
  file:close()
  return text
end

function common.write(path, text)
  local file = assert(io.open(path, 'wb'))
  file:write(text)
  file:close()
end

-- The first ```lua block of the editors' page, with the clone's path for the placeholder.
function common.editors_page_setup()
  local page = common.read(common.repo .. '/docs/tools/editors.md')
  common.expect(page:find('\n## Neovim and Vim\n', 1, true), 'docs/tools/editors.md has no section "Neovim and Vim"')
  local block = page:match('```lua\n(.-)```')
  common.expect(block, 'docs/tools/editors.md has no Lua block')
  return (block:gsub('/path/to/zq1c', common.repo))
end

return common
