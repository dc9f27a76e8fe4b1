// The list of every drawing.
#include "Drawings.h"

namespace Drawn {

// Inside this namespace the unqualified names below resolve to the Drawn functions, not to the
// global ones of the same names declared in Pictures.h.
std::span<const TNamedPicture> AllPictures()
{
    // Static, because the returned span only points at the array and does not keep it alive.
    static constexpr TNamedPicture Pictures[] = {
        {"TokenAPicture", TokenAPicture}, {"TokenBPicture", TokenBPicture}, {"TokenCPicture", TokenCPicture},
        {"TokenDPicture", TokenDPicture}, {"PortalPicture", PortalPicture}, {"CentrePicture", CentrePicture},
        {"LeftGlyph", LeftGlyph},         {"RightGlyph", RightGlyph},       {"UpGlyph", UpGlyph},
        {"DownGlyph", DownGlyph},         {"PadGlyph", PadGlyph},           {"ExitGlyph", ExitGlyph},
        {"NewGameGlyph", NewGameGlyph},   {"RulesGlyph", RulesGlyph},       {"AuthorsGlyph", AuthorsGlyph},
        {"OkGlyph", OkGlyph},             {"MAINICON", MAINICON},
    };
    return Pictures;
}

} // namespace Drawn
