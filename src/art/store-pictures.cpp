// store-pictures OUTPUT.cpp: writes every drawing as the source of the program's stored pictures,
// the functions Pictures.h declares. Run when the program is built.
#include "Drawings.h"
#include "Palette.h"

#include <cstdio>

namespace {

// Compares the picture's whole colour table with that of a one-pixel blank in each palette, and
// returns the matching enumerator as source text to paste into the output, or null when neither
// matches.
const char *PaletteName(const QImage &Picture)
{
    for (TPalette Kind : {TPalette::Standard, TPalette::Glyph})
        if (Picture.colorTable() == BlankPicture(1, 1, Kind, TColour::Black).colorTable())
            return Kind == TPalette::Standard ? "TPalette::Standard" : "TPalette::Glyph";
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: store-pictures OUTPUT.cpp\n");
        return 2;
    }
    std::FILE *Out = std::fopen(argv[1], "w");
    if (!Out) {
        std::fprintf(stderr, "store-pictures: cannot write %s\n", argv[1]);
        return 2;
    }
    std::fprintf(Out, "// Written by store-pictures from the drawings when the program was built.\n"
                      "#include \"Palette.h\"\n#include \"Pictures.h\"\n\nnamespace {\n");
    for (const TNamedPicture &Each : Drawn::AllPictures()) {
        const QImage Picture = Each.Draw();
        // pixelIndex needs an indexed image, and a null palette name must not reach the %s of the
        // second pass, so both are ruled out here.
        if (Picture.format() != QImage::Format_Indexed8 || !PaletteName(Picture)) {
            std::fprintf(stderr, "store-pictures: %s is not in one of the two palettes\n", Each.Name);
            return 1;
        }
        // Each.Name becomes part of an identifier, so it must be a valid C++ name: Bell would give
        // BellPixels here and Bell() below.
        std::fprintf(Out, "\nalignas(4) constexpr unsigned char %sPixels[] = {", Each.Name);
        // Rows follow one another without QImage's scan-line padding: a picture 3 wide and 2 high
        // gives 6 numbers, not 8.
        for (int Y = 0; Y < Picture.height(); ++Y) {
            std::fprintf(Out, "\n   ");
            for (int X = 0; X < Picture.width(); ++X)
                std::fprintf(Out, " %d,", Picture.pixelIndex(X, Y));
        }
        std::fprintf(Out, "\n};\n");
    }
    std::fprintf(Out, "\n} // namespace\n");
    // Draws everything again, so a drawing must give the same size and palette each time to fit
    // its array.
    for (const TNamedPicture &Each : Drawn::AllPictures()) {
        const QImage Picture = Each.Draw();
        std::fprintf(Out, "\nQImage %s()\n{\n    return StoredPicture(%d, %d, %s, %sPixels);\n}\n", Each.Name,
                     Picture.width(), Picture.height(), PaletteName(Picture), Each.Name);
    }
    std::fprintf(Out, "\nstd::span<const TNamedPicture> AllPictures()\n{\n"
                      "    static constexpr TNamedPicture Pictures[] = {\n");
    for (const TNamedPicture &Each : Drawn::AllPictures())
        std::fprintf(Out, "        {\"%s\", %s},\n", Each.Name, Each.Name);
    std::fprintf(Out, "    };\n    return Pictures;\n}\n");
    // Closing flushes buffered output, so a full disk may show only here.
    return std::fclose(Out) == 0 ? 0 : 1;
}
