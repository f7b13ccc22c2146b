// The tour: its lessons in a panel beside the editor. A lesson opens its robot as a robot
// of its own (kept with the others, and found again when the lesson is opened again),
// runs its checks on every compile of it and shows its solution when asked.
// The address ?lesson=N opens the tour at lesson N.
import { lessons } from '../tour/lessons.js';
import { runChecks, tokenWords } from './tour_checks.js';

const $ = (selector) => document.querySelector(selector);

// `lessonRobot(index, files)` shows the robot of a lesson (made of `files` the first time)
// and gives it; `currentRobot()` is the robot in the editor; `setSource(text)` replaces
// the text of its source tab.
export function startTour({ lessonRobot, currentRobot, showPanel, setSource, showTab }) {
  const tour = { index: 0 };

  function render() {
    const lesson = lessons[tour.index];
    $('#lesson-title').textContent = `Lesson ${tour.index + 1} of ${lessons.length}: ${lesson.title}`;
    $('#lesson-text').textContent = lesson.text;
    $('#lesson-previous').disabled = tour.index === 0;
    $('#lesson-next').disabled = tour.index === lessons.length - 1;
    $('#lesson-solution').hidden = true;
    $('#lesson-solution-text').textContent = lesson.solution.map(([name, text]) => (lesson.solution.length > 1 ? `// ${name}\n` : '') + text).join('\n');
    renderChecks(lesson.checks.map((check) => ({ text: runChecks([check], { status: 1, words: [] })[0].text, passed: null })));
  }

  function renderChecks(results) {
    $('#lesson-checks').replaceChildren(...results.map((result) => {
      const item = document.createElement('li');
      item.className = result.passed === null ? 'check' : result.passed ? 'check passed' : 'check failed';
      const mark = result.passed === null ? '·' : result.passed ? '✓' : '✗';
      item.textContent = `${mark} ${result.text}`;
      return item;
    }));
    const done = results.length > 0 && results.every((r) => r.passed);
    $('#lesson-done').hidden = !done;
  }

  function openLesson(index) {
    tour.index = Math.max(0, Math.min(index, lessons.length - 1));
    render();
    lessonRobot(tour.index, lessons[tour.index].start);
    // A robot already in the editor is not compiled again: its last compile is checked.
    if (tour.lastCompile) checkCompile(tour.lastCompile);
    showPanel('tour');
    const url = new URL(location.href);
    url.searchParams.set('lesson', String(tour.index + 1));
    window.history.replaceState(window.history.state, '', url.pathname + url.search);
  }

  function checkCompile(compiled) {
    const { result, details, robot, tokens, files } = compiled;
    if (robot.lesson !== tour.index || robot !== currentRobot() || !tokens) return;
    const words = files.flatMap(([name, text]) => (tokens.files[name] ? tokenWords(text, tokens.files[name], tokens.kinds) : []));
    renderChecks(runChecks(lessons[tour.index].checks, { status: result.status, words, inspection: details.inspection }));
  }

  document.addEventListener('zq1-compiled', (event) => {
    tour.lastCompile = event.detail;
    checkCompile(event.detail);
  });

  $('#lesson-start').onclick = () => openLesson(tour.index);
  $('#lesson-previous').onclick = () => openLesson(tour.index - 1);
  $('#lesson-next').onclick = () => openLesson(tour.index + 1);
  $('#lesson-show-solution').onclick = () => { $('#lesson-solution').hidden = false; };
  $('#lesson-use-solution').onclick = () => {
    if (currentRobot().lesson !== tour.index) return;
    showTab();
    setSource(lessons[tour.index].solution[0][1]);
  };
  render();
  const asked = Number(new URL(location.href).searchParams.get('lesson'));
  if (asked >= 1) openLesson(asked - 1);
}
