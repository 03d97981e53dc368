// The help viewer on screen (offscreen): pages of the compiled help file and their links.
#include "shell/HelpViewer.h"

#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace pw;

namespace {
const QString kHelpFile = QStringLiteral(PETALWICK_HELP_FILE);
}

TEST(HelpViewer, ShowsTheStartPageAndFollowsLinks) {
    HelpViewer v(kHelpFile);
    ASSERT_TRUE(v.isOpen());
    QTextBrowser* b = v.browser();
    EXPECT_EQ(b->source().path(), QStringLiteral("/index.html"));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("Petalwick Help")));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("The eight yaku")));
    // Follow the first link of the start page from the keyboard, as a click would.
    v.show();
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Tab);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(b->source().path(), QStringLiteral("/howtoplay.html"));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("The wild card")));
    b->backward();
    EXPECT_EQ(b->source().path(), QStringLiteral("/index.html"));
    // A link with an anchor, resolved against the page as the browser resolves it.
    b->setSource(b->source().resolved(QUrl(QStringLiteral("yaku.html#y8"))));
    EXPECT_EQ(b->source().path(), QStringLiteral("/yaku.html"));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("Ume Ni Uguisu (card 4)")));
    // A page the file lacks shows a note, not an empty window.
    v.showPage(QStringLiteral("/missing.html"));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("not in the help file")));
}
