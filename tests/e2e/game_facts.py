# The facts of the game window the screen-reader tests play by, read from tests/support/game-facts,
# which the C++ tests and debian/tests read too.
import os

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support', 'game-facts')


def _facts():
    facts = {}
    with open(_FILE, encoding='utf-8') as file:
        for line in file:
            if line.startswith('#') or ':' not in line:
                continue
            name, items = line.split(':', 1)
            facts[name.strip()] = [item.strip() for item in items.split(',') if item.strip()]
    return facts


_FACTS = _facts()
# The controls in their Tab order, by the names a screen reader says; the focus starts on the first.
TAB_ORDER = _FACTS['spoken-tab-order']
_SPOKEN = dict(zip(_FACTS['tab-order'], TAB_ORDER))
# Each token's name by its letter, and each arrow button's name by its direction.
TOKENS = {letter: _SPOKEN[f'{letter}BitBtn'] for letter in 'ABCD'}
ARROWS = {direction: _SPOKEN[button] for direction, button in (item.split() for item in _FACTS['arrows'])}
# The shortest win from the start, as (letter, direction) pairs.
WIN = [tuple(item.split()) for item in _FACTS['shortest-win']]
