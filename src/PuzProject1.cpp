// Program entry: the application object, the three windows, the event loop.
#include "Accessibility.h"
#include "Pictures.h"
#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    // On a denser display the whole window scales by a whole factor, so every picture stays crisp
    // and the board and its animation scale alike.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication Application(argc, argv);
    Application.setWindowIcon(QIcon(QPixmap::fromImage(MAINICON())));
    InstallAccessibility();

    TGameForm GameForm;
    TRuleForm Rules;
    TAboutForm About;
    RuleForm = &Rules;
    AboutForm = &About;

    GameForm.show();
    return Application.exec();
}
