#!/usr/bin/python3
"""The game read the way a screen reader reads it: through the accessibility bus, with pyatspi.

Run on a private X desktop under a session bus of its own:
    x-session dbus-run-session -- /usr/bin/python3 test_screen_reader.py PROGRAM [unittest arguments]
Input comes from xdotool, the keyboard only except where a test says otherwise.
"""
import os
import subprocess
import sys
import unittest
import warnings

import waiting
from game_facts import ARROWS, TOKENS, WIN

from gi.repository import Gio, GLib

PROGRAM = sys.argv.pop(1)


def accessibility_bus():
    # Asking the session bus for the accessibility bus starts at-spi-bus-launcher, which also
    # writes the address on the X root window, where the program under test looks for it.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync('org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus', 'GetAddress', None,
                          GLib.VariantType('(s)'), Gio.DBusCallFlags.NONE, 10000)
    return reply.unpack()[0]


# Only for this client: Qt 6.4 connects to a bus named in AT_SPI_BUS_ADDRESS but never registers
# there, so the program must not inherit it.
PROGRAM_ENVIRONMENT = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
os.environ['AT_SPI_BUS_ADDRESS'] = accessibility_bus()
import pyatspi  # noqa: E402  (reads the variable when loaded)

START = {'A': (1, 4), 'B': (1, 2), 'C': (5, 2), 'D': (5, 4)}


def pump():
    # The client learns of changes (names, states, new windows) from the bus's signals, which
    # arrive only while GLib's main context runs.
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(condition, what, timeout=10.0):
    return waiting.wait_for(condition, what, timeout, each_turn=pump)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def has_state(node, state):
    return node.getState().contains(state)


def token_name(letter, square):
    return f'{TOKENS[letter]}, клетка {square[0]}, {square[1]}'


def keys(*names):
    subprocess.run(['xdotool', 'key', *names], check=True)


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # pyatspi itself calls parts of libatspi marked deprecated. Set here: unittest sets its own
        # filters when it starts.
        warnings.filterwarnings('ignore', category=DeprecationWarning, module='pyatspi')
        # The registry must be up before the program starts: the program announces itself once.
        pyatspi.Registry.getDesktop(0).childCount

    def setUp(self):
        self.events = []
        self.program = subprocess.Popen([PROGRAM], env=PROGRAM_ENVIRONMENT)
        self.addCleanup(self.stop_program)
        name = os.path.basename(PROGRAM)
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = wait_for(lambda: next((a for a in children(desktop) if a and a.name == name), None),
                            'the program on the accessibility bus')
        self.game = wait_for(lambda: self.window('Пятиполь'), 'the game window')
        wait_for(lambda: has_state(self.game, pyatspi.STATE_ACTIVE), 'the game window to be active')

    def stop_program(self):
        for listener, kind in getattr(self, 'listeners', []):
            pyatspi.Registry.deregisterEventListener(listener, kind)
        if self.program.poll() is None:
            self.program.terminate()
        self.program.wait(10)

    def window(self, caption):
        return next((w for w in children(self.app) if w.name == caption and has_state(w, pyatspi.STATE_SHOWING)),
                    None)

    def window_taking_keys(self, caption, what):
        # Shown is not yet active: a key sent before the window takes the keyboard goes to the one
        # behind it.
        def active():
            window = self.window(caption)
            return window if window and has_state(window, pyatspi.STATE_ACTIVE) else None
        return wait_for(active, what)

    def control(self, name, window=None):
        found = [c for c in children(window or self.game) if c.name == name or c.name.startswith(name + ',')]
        self.assertEqual(len(found), 1, f'one control named "{name}"')
        return found[0]

    def token_names(self):
        return {letter: self.control(spoken).name for letter, spoken in TOKENS.items()}

    def wait_for_tokens(self, squares):
        expected = {letter: token_name(letter, square) for letter, square in squares.items()}
        try:
            wait_for(lambda: self.token_names() == expected, 'the tokens to be told where they stand')
        except AssertionError:
            self.assertEqual(self.token_names(), expected)

    def focus(self, name, window=None):
        # As a player without sight moves: Tab until the screen reader names the wanted control.
        # Each Tab waits for the focus to arrive, so no key runs ahead of what the reader has told.
        def focused():
            return [c.name for c in children(window or self.game) if has_state(c, pyatspi.STATE_FOCUSED)]
        target = self.control(name, window)
        for _ in range(20):
            if has_state(target, pyatspi.STATE_FOCUSED):
                return target
            before = focused()
            keys('Tab')
            wait_for(lambda: focused() not in ([], before), 'the focus to move')
        self.fail(f'Tab never reached "{name}"')

    def press(self, name):
        self.focus(name)
        keys('space')

    def play(self, letter, arrow):
        self.press(TOKENS[letter])
        wait_for(lambda: has_state(self.control(TOKENS[letter]), pyatspi.STATE_CHECKED), f'{letter} to be chosen')
        self.press(ARROWS[arrow])

    def listen(self, kind):
        # Read while the event is handled: an announcement's object lives only until the next one.
        def heard(event):
            self.events.append((event.type, event.source.name, event.source.getRole()))
        pyatspi.Registry.registerEventListener(heard, kind)
        self.listeners = getattr(self, 'listeners', []) + [(heard, kind)]

    def announced(self, text):
        # A notification that becomes showing is what a screen reader speaks at once, wherever the
        # focus stands.
        return ('object:state-changed:showing', text, pyatspi.ROLE_NOTIFICATION) in self.events

    def test_windows_squares_and_tokens_are_named(self):
        self.assertEqual(self.game.getRole(), pyatspi.ROLE_FRAME)
        parts = children(self.game)
        self.assertEqual([c.getRoleName() for c in parts if not c.name], [], 'every part has a name')
        squares = [c.name for c in parts if c.name.startswith('клетка')]
        self.assertEqual(len(squares), 25)
        for name in ('клетка 3, 1, портал', 'клетка 1, 3, портал', 'клетка 5, 3, портал', 'клетка 3, 5, портал',
                     'клетка 3, 3, центр', 'клетка 1, 1', 'клетка 5, 5', 'клетка 2, 3'):
            self.assertIn(name, squares)
        self.assertEqual(self.token_names(), {letter: token_name(letter, START[letter]) for letter in TOKENS})
        self.assertTrue(has_state(self.control(TOKENS['A']), pyatspi.STATE_CHECKED), 'A starts chosen')
        self.assertEqual({self.control(spoken).getRole() for spoken in TOKENS.values()}, {pyatspi.ROLE_RADIO_BUTTON})
        self.assertEqual(self.control('Вверх').getRole(), pyatspi.ROLE_PUSH_BUTTON)
        for spoken in ('Вверх', 'Новая игра', 'Время', 'Ходов'):
            self.assertFalse(has_state(self.control(spoken), pyatspi.STATE_CHECKED), spoken)

    def test_presses_tell_where_every_token_went(self):
        self.listen('object:state-changed:showing')
        self.play('C', 'Left')
        squares = dict(START, C=(2, 2))
        self.wait_for_tokens(squares)
        wait_for(lambda: self.announced('Жёлтый знак: клетка 2, 2'), 'the outcome announced')
        self.assertTrue(has_state(self.control('Влево'), pyatspi.STATE_FOCUSED), 'the focus stays on the arrow')
        # A repeated outcome is told again: the yellow token cannot go further left.
        self.events.clear()
        self.press('Влево')
        wait_for(lambda: self.announced('Жёлтый знак не сдвинулся: клетка 2, 2'), 'the outcome announced again')
        self.assertEqual(self.control('Ходов').queryText().getText(0, -1), '2')

        # A comes round to the top row's portal while D stands on A's home: D goes home first.
        for letter, arrow, square in (('A', 'Right', (4, 4)), ('A', 'Down', (4, 5)), ('D', 'Left', (1, 4)),
                                      ('A', 'Up', (4, 1))):
            self.play(letter, arrow)
            squares[letter] = square
            self.wait_for_tokens(squares)
        self.play('A', 'Left')
        squares.update(A=START['A'], D=START['D'])
        self.wait_for_tokens(squares)
        wait_for(lambda: self.announced('Красный знак отправлен домой: клетка 1, 4. '
                                        'Синий знак отправлен домой: клетка 5, 4'), 'both tokens told sent home')

        self.press('Новая игра')
        confirm = self.window_taking_keys('Confirm', 'the confirmation box')
        self.assertIn(confirm.getRole(), (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG))
        # Orca 49 with Qt 6.11 reads an opening box by its title and description alone.
        self.assertEqual(confirm.description, 'Вы действительно хотите начать новую игру?')
        keys('Return')
        self.wait_for_tokens(START)
        wait_for(lambda: self.announced('Новая игра: все знаки на исходных клетках'), 'the new game announced')
        self.assertTrue(has_state(self.control(TOKENS['A']), pyatspi.STATE_CHECKED))
        # The announcements are no part of the window a reader walks through.
        self.assertEqual([c.name for c in children(self.game) if c.getRole() == pyatspi.ROLE_NOTIFICATION], [])

    def test_chosen_state_follows_clicks(self):
        for letter in 'DBCA':
            button = self.control(TOKENS[letter])
            x, y, width, height = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(['xdotool', 'mousemove', str(x + width // 2), str(y + height // 2), 'click', '1'],
                           check=True)
            wait_for(lambda: has_state(button, pyatspi.STATE_CHECKED), f'{letter} to be chosen')
            others = [name for l, name in TOKENS.items()
                      if l != letter and has_state(self.control(name), pyatspi.STATE_CHECKED)]
            self.assertEqual(others, [], f'only {letter} is chosen')

    def test_rules_read_in_order(self):
        self.press('Правила')
        rules = self.window_taking_keys('Правила', 'the Rules window')
        self.assertEqual(rules.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual([c.name for c in children(rules)], [
            'Цель игры - поместить желтый знак', 'жёлтый знак', ' в центр игрового поля на позицию, ',
            'отмеченную знаком', 'знак центра', '. Что бы переместить знак, нужно щёлкнуть по нему левой',
            'клавишей мыши, а затем по одной из кнопок с изображением стрелки.',
            'При этом знак начнёт двигаться в указанном направлении пока не столкнётся с ',
            'границей игрового поля, другим знаком или пока не попадёт на один из порталов,',
            'отмеченных концентрическими кругами', 'портал', '. При попадании на портал, знак',
            'переместится на позицию, где находился в начале игры. Если на этой позиции находится',
            'другой знак, например красный', 'красный знак', ', то сначала красный знак будет перемещён на свою',
            'стартовую позицию, а затем данный займёт место красного.',
            'Знаки', 'красный', 'зелёный', 'жёлтый', 'синий', 'можно использовать для блокирования  движения друг-другу.',
            'Как только жёлтый знак будет зафиксирован в центре поля, игра будет выиграна.',
            'Удачи !', 'Вернуться к игре'])
        keys('Return')
        wait_for(lambda: self.window('Правила') is None, 'the Rules window to close')

        self.press('Авторы')
        about = self.window_taking_keys('Авторы', 'the About window')
        self.assertEqual(about.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual([c.name for c in children(about)], [
            'Програмный продукт : Пятиполь', 'Версия : 1.00', 'Разработчик : команда Пятиполя',
            'Тестирование : команда Пятиполя', 'Год выпуска : 2026', 'OK'])
        keys('Return')

    def test_winning_is_announced(self):
        self.listen('window:activate')
        for letter, arrow in WIN:
            self.play(letter, arrow)
        box = wait_for(lambda: self.window('pyatipol'), 'the congratulation box')
        self.assertEqual(box.getRole(), pyatspi.ROLE_ALERT)
        wait_for(lambda: any(e[0] == 'window:activate' and e[1] == 'pyatipol' for e in self.events),
                 'the box to be announced')
        texts = [c.name for c in children(box)]
        self.assertIn('Поздравляем! Вы очень умны.', texts)
        self.assertEqual(box.description, 'Поздравляем! Вы очень умны.')
        keys('Return')
        self.assertEqual(self.program.wait(10), 0)


if __name__ == '__main__':
    unittest.main(verbosity=2)
