// The Rules window: the game explained in twelve lines with pictures set into them.
#include "PuzRulUnit1.h"

TRuleForm *RuleForm = nullptr;

TRuleForm::TRuleForm() : TForm(QStringLiteral("Правила"), {583, 355}, TBorderStyle::Sizeable, {.Minimize = true}) {}
