// Text from a file or from the peer shows as the text it is, never as markup.
#include "records/frmHOF.h"
#include "records/frmHOFWinner.h"
#include "rounds/frmScoreCard.h"
#include "shell/WidgetUi.h"
#include "shell/frmSetup.h"
#include "shell/frmSplash.h"
#include "support/WidgetProgram.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace pw;
using namespace pw::test;

TEST(PlainText, MessageBoxesAndEveryLabelOfTheWindowsShowTextAsItIs) {
    WidgetProgram wp;
    // A message box may carry text from a file (a path, the engine's report): shown as it is.
    Qt::TextFormat boxFormat = Qt::RichText;
    QString boxText;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxFormat = box->textFormat();
            boxText = box->text();
            box->accept();
        }
    });
    wp.ui.msgBox(QStringLiteral("<b>C:\\<img src=x.png></b>"), MsgButtons::Ok, MsgIcon::Exclamation,
                 QStringLiteral("Test"));
    EXPECT_EQ(boxFormat, Qt::PlainText);
    EXPECT_EQ(boxText, QStringLiteral("<b>C:\\<img src=x.png></b>"));

    // Every label of the game's windows shows its text as it is.
    Program& p = wp.p();
    p.g.GameInfo.gintRounds = 3;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.emplace_back(new frmHOF(p));
    windows.emplace_back(new frmHOFWinner(p));
    windows.emplace_back(new frmScoreCard(p));
    windows.emplace_back(new frmSplash(p));
    windows.emplace_back(new frmSetup(p));
    for (const auto& w : windows) {
        const QList<QLabel*> labels = w->findChildren<QLabel*>();
        EXPECT_FALSE(labels.isEmpty()) << w->objectName().toStdString();
        for (const QLabel* l : labels)
            EXPECT_EQ(l->textFormat(), Qt::PlainText)
                << w->objectName().toStdString() << " " << l->objectName().toStdString();
    }
}
