// The About window: the program's name, version and makers beside the four token pictures.
#include "PuzAvtUnit1.h"

TAboutForm *AboutForm = nullptr;

TAboutForm::TAboutForm() : TForm(QStringLiteral("Авторы"), {321, 168}, TBorderStyle::Sizeable, {}) {}
