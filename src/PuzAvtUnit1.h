// The About window: the program's name, version and makers beside the four token pictures.
#pragma once

#include "TForm.h"

class TAboutForm : public TForm {
    Q_OBJECT
public:
    TAboutForm();
};

// The one instance, created hidden at start-up after the game window.
extern TAboutForm *AboutForm;
