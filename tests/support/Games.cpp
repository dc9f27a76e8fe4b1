// The known games the tests play.
#include "Games.h"

const std::array<TPress, 11> ShortestWin{{
    {1, dirRight}, {1, dirDown}, {2, dirRight}, {4, dirLeft}, {2, dirDown}, {3, dirLeft},
    {4, dirRight}, {2, dirUp}, {1, dirUp}, {3, dirRight}, {3, dirDown},
}};

void Play(TGame &Game, TPress Press, TBoardView &View)
{
    Game.Select(Press.Id);
    Game.Press(Press.Direction, View);
}
