// The tour of ZQ1: short lessons, each a few sentences, a robot to edit, the checks the
// page runs on every compile of it (tour_checks.js) and a solution to reveal. The test
// of the lessons (tests/tour_test.mjs) compiles every start and solution and runs every
// check: each solution passes them all, and no start does.
const robot = (name, ...lines) => `ROBOT "${name}"\nAUTHOR "Tour"\n${lines.join('\n')}\n`;

export const lessons = [
  {
    title: 'A first robot',
    text: 'A robot file starts with its header: the robot\'s name on a ROBOT line and yours on an AUTHOR line, ' +
          'both required. START: ends the header; what follows is the code. This robot lacks its AUTHOR line: ' +
          'add one, such as AUTHOR "me", and watch the error go.',
    start: [['FIRST.ZQ1', 'ROBOT "First"\n\nSTART:\n        STEP\n']],
    solution: [['FIRST.ZQ1', 'ROBOT "First"\nAUTHOR "me"\n\nSTART:\n        STEP\n']],
    checks: [{ compiles: true }],
  },
  {
    title: 'Labels and jumps',
    text: 'A label is a name followed by a colon; GOTO jumps to it. Without a jump the robot stops after its last ' +
          'line. Make this robot walk for ever: put a label in front of STEP and jump back to it.',
    start: [['WALK.ZQ1', robot('Walker', '', 'START:', '        STEP')]],
    solution: [['WALK.ZQ1', robot('Walker', '', 'START:', 'AGAIN:  STEP', '        GOTO AGAIN')]],
    checks: [{ compiles: true }, { uses: 'GOTO', kind: 'command' }, { uses: 'AGAIN', kind: 'label' }],
  },
  {
    title: 'Looking around',
    text: 'RADAR looks to one side (FRONT, RIGHT, BACK or LEFT) and leaves its answer in the register R. ' +
          'IF condition: LABEL jumps when the condition holds. Turn right until the radar sees something ahead, ' +
          'then step towards it.',
    start: [['LOOK.ZQ1', robot('Looker', 'FRONT EYE', '', 'START:', 'SCAN:   RIGHT', '        GOTO SCAN')]],
    solution: [['LOOK.ZQ1', robot('Looker', 'FRONT EYE', '', 'START:', 'SCAN:   RADAR FRONT', '        IF R>0: GO',
                                  '        RIGHT', '        GOTO SCAN', 'GO:     STEP', '        GOTO SCAN')]],
    checks: [{ compiles: true }, { uses: 'RADAR', kind: 'command' }, { uses: 'IF', kind: 'structure' }],
  },
  {
    title: 'Sides and colour',
    text: 'The header says what the robot carries: FRONT, RIGHT, BACK and LEFT each take EYE or GUN, and ' +
          'COLOR takes six hexadecimal digits. The Robot panel shows what the header made. Put a gun on the front.',
    start: [['ARMED.ZQ1', robot('Armed', 'COLOR 2060E0', 'RIGHT EYE', '', 'START:', 'FIRE:   SHOT 1', '        GOTO FIRE')]],
    solution: [['ARMED.ZQ1', robot('Armed', 'COLOR 2060E0', 'FRONT GUN', 'RIGHT EYE', '', 'START:', 'FIRE:   SHOT 1',
                                   '        GOTO FIRE')]],
    checks: [{ compiles: true }, { mounted: 'FRONT', part: 'GUN' }],
  },
  {
    title: 'A picture',
    text: 'IMAGE lines draw the robot: 32 bytes in all, two hexadecimal digits a byte, 16 bits a row. The ' +
          'lines add up, and the total must be 0 or 32 bytes. This picture is two bytes short: finish its last row.',
    start: [['PICTURE.ZQ1', robot('Pictured', 'IMAGE 0180 03C0 07E0 0FF0 1FF8 3FFC 7FFE FFFF',
                                  'IMAGE FFFF 7FFE 3FFC 1FF8 0FF0 07E0 03C0', '', 'START:', '        STEP')]],
    solution: [['PICTURE.ZQ1', robot('Pictured', 'IMAGE 0180 03C0 07E0 0FF0 1FF8 3FFC 7FFE FFFF',
                                     'IMAGE FFFF 7FFE 3FFC 1FF8 0FF0 07E0 03C0 0180', '', 'START:', '        STEP')]],
    checks: [{ compiles: true }, { picture: true }],
  },
  {
    title: 'Variables',
    text: 'The first assignment to a name makes it a variable: STEPS = 0. A name that is read before it is ' +
          'assigned is taken for a label further down, so the assignment behind it is refused (ERROR 12). ' +
          'Start the count at 0 before the loop reads it.',
    start: [['COUNT.ZQ1', robot('Counter', '', 'START:', 'WALK:   IF STEPS>9: DONE', '        STEP', '        STEPS = STEPS + 1',
                                '        GOTO WALK', 'DONE:   RIGHT')]],
    solution: [['COUNT.ZQ1', robot('Counter', '', 'START:', '        STEPS = 0', 'WALK:   IF STEPS>9: DONE', '        STEP',
                                   '        STEPS = STEPS + 1', '        GOTO WALK', 'DONE:   RIGHT')]],
    checks: [{ compiles: true }, { uses: 'STEPS', kind: 'name' }],
  },
  {
    title: 'Texts with references',
    text: 'SAY shows a text; &NAME in it stands for the value of NAME. A reference runs to the next blank, ' +
          'so "Energy &E" names E" and is refused: leave a blank behind the name, as in "Energy &E ".',
    start: [['TALK.ZQ1', robot('Talker', '', 'START:', '        SAY "Energy &E"', '        STEP')]],
    solution: [['TALK.ZQ1', robot('Talker', '', 'START:', '        SAY "Energy &E "', '        STEP')]],
    checks: [{ compiles: true }, { uses: 'SAY', kind: 'command' }],
  },
  {
    title: 'MAIN and WHILE',
    text: 'The structured forms read like C. MAIN() and its block take the place of START:, and the block ' +
          'runs again and again. WHILE(condition) repeats its block while the condition holds. Walk while ' +
          'the energy E is above 20.',
    start: [['LOOP.ZQ1', robot('Looper', '', 'MAIN()', '{', '    STEP', '}')]],
    solution: [['LOOP.ZQ1', robot('Looper', '', 'MAIN()', '{', '    WHILE(E>20)', '    {', '        STEP', '    }', '}')]],
    checks: [{ compiles: true }, { uses: 'MAIN', kind: 'structure' }, { uses: 'WHILE', kind: 'structure' }],
  },
  {
    title: 'FOR',
    text: 'FOR(init; condition; step) runs its block with a counter: FOR(TURN=0;TURN<4;TURN++). The ' +
          'one-letter names are the robot\'s registers, most of them read-only, so a counter needs a longer ' +
          'name. Turn right four times with a FOR loop instead of four RIGHT lines.',
    start: [['TURNS.ZQ1', robot('Turner', '', 'MAIN()', '{', '    RIGHT', '    RIGHT', '    RIGHT', '    RIGHT', '    STEP', '}')]],
    solution: [['TURNS.ZQ1', robot('Turner', '', 'MAIN()', '{', '    FOR(TURN=0;TURN<4;TURN++)', '    {', '        RIGHT', '    }',
                                   '    STEP', '}')]],
    checks: [{ compiles: true }, { uses: 'FOR', kind: 'structure' }],
  },
  {
    title: 'Functions',
    text: 'A name with () at the top level, then a block, is a function; NAME(a, b) calls it with its ' +
          'arguments in A and B, and RETURN value leaves the value in L. Write LOOK(), which gives 1 when the ' +
          'radar sees something on side A, and call it.',
    start: [['FUNC.ZQ1', robot('Caller', 'FRONT EYE', '', 'MAIN()', '{', '    LOOK(FRONT)', '    IF(L==1) STEP', '}')]],
    solution: [['FUNC.ZQ1', robot('Caller', 'FRONT EYE', '', 'MAIN()', '{', '    LOOK(FRONT)', '    IF(L==1) STEP', '}', '',
                                  'LOOK()', '{', '    RADAR A', '    IF(R==0)', '    {', '        RETURN 0', '    }', '    RETURN 1', '}')]],
    checks: [{ compiles: true }, { uses: 'RETURN', kind: 'structure' }],
  },
  {
    title: 'Arrays',
    text: 'DEF NAME[SIZE] makes an array, and = {...} fills it; NAME[SIDE] reads an element. Keep the four ' +
          'sides in an array and look to each in turn.',
    start: [['ROUTE.ZQ1', robot('Router', 'FRONT EYE', 'RIGHT EYE', 'BACK EYE', 'LEFT EYE', '', 'MAIN()', '{',
                                '    FOR(SIDE=0;SIDE<4;SIDE++)', '    {', '        RADAR ROUTE[SIDE]', '    }', '}')]],
    solution: [['ROUTE.ZQ1', robot('Router', 'FRONT EYE', 'RIGHT EYE', 'BACK EYE', 'LEFT EYE', '', 'MAIN()', '{',
                                   '    DEF ROUTE[4] = {FRONT, RIGHT, BACK, LEFT}', '    FOR(SIDE=0;SIDE<4;SIDE++)', '    {',
                                   '        RADAR ROUTE[SIDE]', '    }', '}')]],
    checks: [{ compiles: true }, { uses: 'DEF', kind: 'structure' }],
  },
  {
    title: 'Macros',
    text: 'A macro is text put in place of its use: @FIRE(1)=SHOT @1 defines it in the header, and @FIRE(3) ' +
          'becomes SHOT 3. Unlike a function it costs no call, but its code is repeated at every use. Define ' +
          '@FIRE and use it.',
    start: [['MACRO.ZQ1', robot('Macro', 'FRONT GUN', '', 'MAIN()', '{', '    SHOT 2', '    RIGHT', '}')]],
    solution: [['MACRO.ZQ1', robot('Macro', 'FRONT GUN', '@FIRE(1)=SHOT @1', '', 'MAIN()', '{', '    @FIRE(2)', '    RIGHT', '}')]],
    checks: [{ compiles: true }, { uses: '@FIRE', kind: 'macro-use' }],
  },
  {
    title: 'Include files',
    text: 'A line +FILE puts the lines of another file in its place: shared macros and functions live there. ' +
          'This robot has a second tab, MOVES.ZQH, with a macro in it. Include it in the header, then use @TURN_BACK.',
    start: [['SHARED.ZQ1', robot('Sharer', '', 'MAIN()', '{', '    STEP', '    @TURN_BACK', '}')],
            ['MOVES.ZQH', '// moves shared by robots\n@TURN_BACK=RIGHT;RIGHT\n']],
    solution: [['SHARED.ZQ1', robot('Sharer', '+MOVES.ZQH', '', 'MAIN()', '{', '    STEP', '    @TURN_BACK', '}')],
               ['MOVES.ZQH', '// moves shared by robots\n@TURN_BACK=RIGHT;RIGHT\n']],
    checks: [{ compiles: true }, { uses: 'MOVES.ZQH', kind: 'include' }],
  },
  {
    title: 'Trap: blanks around braces',
    text: 'A block\'s { stands right behind its ) or ELSE, or alone on the next line. IF(E>20) { with a blank ' +
          'reads as a one-line IF that has no statement, and is refused. Take the blank out.',
    start: [['BRACE.ZQ1', robot('Braces', '', 'MAIN()', '{', '    IF(E>20) {', '        STEP', '    }', '}')]],
    solution: [['BRACE.ZQ1', robot('Braces', '', 'MAIN()', '{', '    IF(E>20){', '        STEP', '    }', '}')]],
    checks: [{ compiles: true }, { uses: 'IF', kind: 'structure' }],
  },
  {
    title: 'Trap: % is a comment behind a blank',
    text: 'A % that begins a line or follows a blank starts a comment; right behind a name or number it is the ' +
          'remainder. So ROUNDS % 4 is ROUNDS and a comment. Write ROUNDS%4 to turn every fourth round.',
    start: [['REMAIN.ZQ1', robot('Remainder', '', 'MAIN()', '{', '    ROUNDS = 0', '    WHILE(E>0)', '    {',
                                 '        ROUNDS = ROUNDS + 1', '        IF(ROUNDS % 4==0) RIGHT', '        STEP', '    }', '}')]],
    solution: [['REMAIN.ZQ1', robot('Remainder', '', 'MAIN()', '{', '    ROUNDS = 0', '    WHILE(E>0)', '    {',
                                    '        ROUNDS = ROUNDS + 1', '        IF(ROUNDS%4==0) RIGHT', '        STEP', '    }', '}')]],
    checks: [{ compiles: true }, { uses: '%', kind: 'operator' }],
  },
  {
    title: 'Trap: grouping',
    text: 'An operator takes back at most one waiting operator, so V-W*2+1 groups to the right and means ' +
          'V-(W*2+1). Write parentheses where it matters: here the robot wants (V-W*2)+1, which is also ' +
          'what a reader expects. Add them and keep the code small.',
    start: [['GROUP.ZQ1', robot('Grouper', '', 'START:', '        V = 10', '        W = 3', '        U = V-W*2+1', '        SAY "U is &U "')]],
    solution: [['GROUP.ZQ1', robot('Grouper', '', 'START:', '        V = 10', '        W = 3', '        U = (V-W*2)+1', '        SAY "U is &U "')]],
    checks: [{ compiles: true }, { uses: '(', kind: 'bracket' }, { codeAtMost: 80 }],
  },
];
