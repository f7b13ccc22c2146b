// ZQ1 colouring for the editor: comments, strings, numbers, macros, labels, header
// directives, commands, registers and the structured forms.
import { StreamLanguage } from '@codemirror/language';

const words = (text) => new Set(text.split(/\s+/));
const directives = words('ROBOT AUTHOR COLOR IMAGE FRONT RIGHT BACK LEFT EYE GUN DEF');
const commands = words('NOP ACT CALL CLEAR COLOR COMMAND COPYP DUMP FILL GOTO IFY IFN LEFT PIXEL PLANE POP PUSH ' +
                       'RADAR RECV RECVP RET RIGHT SAY SELECT SEND SENDP SET SHOT SPY STEP TEST TEXT END');
const keywords = words('IF ELSE WHILE DO FOR BREAK CONTINUE RETURN MAIN START');
const registers = words('X Y D N K R T E M I A B C P L S H FRONT RIGHT BACK LEFT');

function tokenString(stream, quote) {
  let escaped = false;
  let next;
  while ((next = stream.next()) != null) {
    if (next === quote && !escaped) break;
    escaped = !escaped && next === '\\';
  }
  return 'string';
}

export const zq1Language = StreamLanguage.define({
  name: 'zq1',
  startState: () => ({ lineStart: true, hexLine: false }),
  token(stream, state) {
    if (stream.sol()) {
      state.lineStart = true;
      state.hexLine = false;
    }
    if (stream.eatSpace()) return null;
    const atLineStart = state.lineStart;
    state.lineStart = false;
    if (stream.match('//')) { stream.skipToEnd(); return 'comment'; }
    // '%' opens a comment at the start of a line or after a blank; after anything else
    // it is the remainder operator.
    if (stream.peek() === '%') {
      const before = stream.pos === 0 ? ' ' : stream.string.charAt(stream.pos - 1);
      if (/\s/.test(before)) { stream.skipToEnd(); return 'comment'; }
      stream.next();
      return 'operator';
    }
    const ch = stream.peek();
    if (ch === '"' || ch === "'") { stream.next(); return tokenString(stream, ch); }
    if (ch === '+' && atLineStart) { stream.skipToEnd(); return 'meta'; }
    if (stream.match(/^@[A-Za-z_][\w]*/)) return 'macroName';
    // COLOR and IMAGE take hexadecimal digits without a prefix.
    if (state.hexLine && stream.match(/^[0-9a-f]+\b/i)) return 'number';
    if (stream.match(/^(0x[0-9a-f]+|#[0-9a-f]+|\d+)/i)) return 'number';
    if (stream.match(/^[A-Za-z_]\w*/)) {
      const word = stream.current().toUpperCase();
      if (atLineStart && stream.peek() === ':') return 'labelName';
      if (keywords.has(word)) return 'keyword';
      if (directives.has(word) && atLineStart) {
        state.hexLine = word === 'COLOR' || word === 'IMAGE';
        return 'typeName';
      }
      if (commands.has(word)) return 'controlKeyword';
      if (registers.has(word)) return 'atom';
      return 'variableName';
    }
    stream.next();
    return /[-+*\/=<>!&|^~]/.test(ch) ? 'operator' : null;
  },
  languageData: { commentTokens: { line: '//' } },
});
