// The Rules window: the game explained in twelve lines with pictures set into them.
#pragma once

#include "TForm.h"

class TRuleForm : public TForm {
    Q_OBJECT
public:
    TRuleForm();
};

// The one instance, created hidden at start-up after the game window.
extern TRuleForm *RuleForm;
