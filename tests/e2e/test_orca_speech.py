#!/usr/bin/python3
"""The game played by the keyboard alone with Orca running, checked by what Orca speaks.

Run on a private X desktop under a session bus of its own:
    x-session dbus-run-session -- /usr/bin/python3 test_orca_speech.py PROGRAM [unittest arguments]
Orca, its settings and speech-dispatcher are private to the run; what Orca speaks is read from the
SPEECH OUTPUT lines of its debug file. Every wait is bounded, and everything started is stopped.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import waiting

PROGRAM = sys.argv.pop(1)

# The game window's controls in their Tab order, by the names Orca says. The focus starts on the first.
TAB_ORDER = ['Красный знак', 'Зелёный знак', 'Жёлтый знак', 'Синий знак', 'Влево', 'Вверх', 'Вниз', 'Вправо',
             'Выход', 'Центр', 'Новая игра', 'Правила', 'Время', 'Ходов', 'Авторы']
TOKENS = {'A': 'Красный знак', 'B': 'Зелёный знак', 'C': 'Жёлтый знак', 'D': 'Синий знак'}
ARROWS = {'Up': 'Вверх', 'Down': 'Вниз', 'Left': 'Влево', 'Right': 'Вправо'}
# The shortest win from the start.
WIN = [('A', 'Right'), ('A', 'Down'), ('B', 'Right'), ('D', 'Left'), ('B', 'Down'), ('C', 'Left'), ('D', 'Right'),
       ('B', 'Up'), ('A', 'Up'), ('C', 'Right'), ('C', 'Down')]


def wait_for(condition, what, timeout=15.0):
    return waiting.wait_for(condition, what, timeout)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def spoken_text(rest):
    # Orca 43 writes "SPEECH OUTPUT: 'text'" and then the voice, as "{...}" or "[{...}]"; other
    # releases may quote or trail differently. Whatever is not recognised is taken whole: the checks
    # look for the expected text inside it.
    quoted = re.match(r"""(['"])(.*?)\1(?=\s*(?:[{\[]|$))""", rest)
    return quoted.group(2) if quoted else rest


def plain(text):
    # Orca may end a text with a full stop or change its case; compare with blanks made single.
    return ' '.join(text.split()).lower()


class SpeechLog:
    """What Orca has spoken so far, read from its debug file; a mark divides before from after."""

    def __init__(self, path):
        self.path = path
        self.spoken = []
        self.read_to = 0
        self.mark = 0

    def lines(self):
        try:
            with open(self.path, 'rb') as log:
                log.seek(self.read_to)
                data = log.read()
        except FileNotFoundError:
            return self.spoken
        # A line still being written waits for the next read.
        complete = data[:data.rfind(b'\n') + 1]
        self.read_to += len(complete)
        for line in complete.decode('utf-8', 'replace').splitlines():
            found = re.search(r'SPEECH OUTPUT:\s*(.*)', line)
            if found:
                self.spoken.append(spoken_text(found.group(1)))
        return self.spoken

    def set_mark(self):
        self.mark = len(self.lines())

    def since_mark(self):
        return self.lines()[self.mark:]

    def wait_for(self, text, timeout=15.0):
        """Waits until Orca has said text since the mark, then sets the mark after it.

        The text may come in up to three pieces one after the other: a release may speak a long
        announcement sentence by sentence."""
        wanted = plain(text)
        def heard():
            said = self.since_mark()
            for end in range(1, len(said) + 1):
                for start in range(max(0, end - 3), end):
                    if wanted in plain(' '.join(said[start:end])):
                        return self.mark + end
            return None
        try:
            self.mark = wait_for(heard, f'Orca to say "{text}"', timeout)
        except AssertionError:
            raise AssertionError(f'Orca did not say "{text}"; it said since: {self.since_mark()}') from None


class OrcaSpeechTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix='orca-speech.')
        cls.processes = []
        try:
            cls.start_speech_and_orca()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def start_speech_and_orca(cls):
        # Orca's settings, speech-dispatcher's and everything else a user keeps are the run's own, so
        # the machine's settings cannot change what is said. GSettings keeps to memory for the same
        # reason.
        home = cls.home
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f'{home}/config', XDG_DATA_HOME=f'{home}/data',
                   XDG_CACHE_HOME=f'{home}/cache', XDG_STATE_HOME=f'{home}/state', GSETTINGS_BACKEND='memory')
        for name in ('config', 'data', 'cache', 'state', 'speech/modules'):
            os.makedirs(f'{home}/{name}')
        # A speech-dispatcher of the test's own, on a socket of its own, rather than one Orca would
        # start in the background and leave running. espeak-ng speaks into libao's null driver:
        # there may be no sound device, and a speech server that cannot play blocks Orca.
        with open(f'{home}/.libao', 'w') as libao:
            libao.write('default_driver=null\n')
        with open(f'{home}/speech/speechd.conf', 'w') as config:
            config.write('AudioOutputMethod "libao"\n'
                         'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                         'DefaultModule espeak-ng\n'
                         'DefaultLanguage "ru"\n')
        open(f'{home}/speech/modules/espeak-ng.conf', 'w').close()
        socket = f'{home}/speech.sock'
        speech = subprocess.Popen(
            ['speech-dispatcher', '--run-single', '--timeout', '0', '--config-dir', f'{home}/speech',
             '--communication-method', 'unix_socket', '--socket-path', socket, '--log-dir', home],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        cls.processes.append(speech)
        wait_for(lambda: os.path.exists(socket) or speech.poll() is not None, 'speech-dispatcher to start')
        if speech.poll() is not None:
            raise AssertionError(f'speech-dispatcher ended at start with status {speech.returncode}')
        env['SPEECHD_ADDRESS'] = f'unix_socket:{socket}'

        # Orca starts the accessibility bus and its registry through the session bus, and tells
        # every toolkit that a screen reader is running.
        cls.log = SpeechLog(f'{home}/orca.log')
        with open(f'{home}/orca.out', 'w') as out:
            cls.orca = subprocess.Popen(['orca', '--debug', '--debug-file', cls.log.path], env=env, stdout=out,
                                        stderr=subprocess.STDOUT)
        cls.processes.append(cls.orca)
        try:
            wait_for(lambda: cls.log.lines() or cls.orca.poll() is not None, 'Orca to speak', 60)
        except AssertionError:
            raise AssertionError('Orca said nothing within a minute') from None
        if cls.orca.poll() is not None:
            with open(f'{home}/orca.out') as out:
                raise AssertionError(f'Orca ended at start with status {cls.orca.returncode}: {out.read()}')

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            stop(process)
        if os.environ.get('PUZ_KEEP_ORCA_LOG'):
            print(f'Orca\'s files kept in {cls.home}', file=sys.stderr)
        else:
            shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.log.set_mark()
        # The program finds the accessibility bus as a player's does, on the X root window, and
        # offers itself there because Orca said a screen reader runs.
        env = {k: v for k, v in os.environ.items() if k not in ('AT_SPI_BUS_ADDRESS', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON')}
        self.program = subprocess.Popen([PROGRAM], env=dict(env, QT_QPA_PLATFORM='xcb'))
        self.addCleanup(stop, self.program)
        self.log.wait_for('Пятиполь', 30)
        self.log.wait_for(TOKENS['A'])
        self.focused = 0

    def keys(self, *names):
        # A name alone is pressed and released; "keydown" or "keyup" first does only that.
        command = list(names) if names[0] in ('keydown', 'keyup') else ['key', *names]
        subprocess.run(['xdotool', *command], check=True, timeout=10 * waiting.slowness())

    def focus(self, name):
        # Tab or Shift+Tab, whichever is the shorter way round, each waited for until Orca has named
        # the control reached, so no key runs ahead of what a player would have heard.
        count = len(TAB_ORDER)
        ahead = (TAB_ORDER.index(name) - self.focused) % count
        step, key = (1, 'Tab') if ahead <= count - ahead else (-1, 'shift+Tab')
        while TAB_ORDER[self.focused] != name:
            self.focused = (self.focused + step) % count
            self.keys(key)
            self.log.wait_for(TAB_ORDER[self.focused])

    def press(self, name):
        self.focus(name)
        self.keys('space')

    def play(self, letter, arrow):
        self.press(TOKENS[letter])
        self.press(ARROWS[arrow])

    def test_presses_are_spoken_with_every_token_sent_home(self):
        for letter, arrow, told in (
                ('C', 'Left', 'Жёлтый знак: клетка 2, 2'),
                ('C', 'Left', 'Жёлтый знак не сдвинулся: клетка 2, 2'),
                ('A', 'Right', 'Красный знак: клетка 4, 4'),
                ('A', 'Down', 'Красный знак: клетка 4, 5'),
                ('D', 'Left', 'Синий знак: клетка 1, 4'),
                ('A', 'Up', 'Красный знак: клетка 4, 1'),
                # Through the top row's portal to A's home, where D stands: D goes home first.
                ('A', 'Left', 'Красный знак отправлен домой: клетка 1, 4. Синий знак отправлен домой: клетка 5, 4'),
        ):
            self.play(letter, arrow)
            self.log.wait_for(told)

    def test_new_game_is_spoken(self):
        self.play('C', 'Left')
        self.log.wait_for('Жёлтый знак: клетка 2, 2')
        self.press('Новая игра')
        self.log.wait_for('Вы действительно хотите начать новую игру?')
        self.keys('Return')
        self.log.wait_for('Новая игра: все знаки на исходных клетках')

    def test_win_is_spoken(self):
        for letter, arrow in WIN[:-1]:
            self.play(letter, arrow)
            # None of these presses is refused or sends a token home.
            self.log.wait_for(f'{TOKENS[letter]}: клетка')
        self.play(*WIN[-1])
        self.log.wait_for('Поздравляем! Вы очень умны.')
        # The program ends on the press of Return. Qt's accessibility bridge keeps a copy of each key
        # event until the screen reader has seen it, and a program that ends meanwhile never frees
        # it (LeakSanitizer reports it in the sanitized build): so the release comes once it has ended.
        self.keys('keydown', 'Return')
        try:
            self.assertEqual(self.program.wait(15), 0)
        finally:
            self.keys('keyup', 'Return')


if __name__ == '__main__':
    unittest.main(verbosity=2)
