/*
 * Checks the compiled help file shipped with the game and the Help menu command that opens it.
 * ChmFile is opened on the path built into the test, and the tests check its start page, the
 * content of each page, its entry list and the links between its pages. A file that is not a
 * compiled help file, or one that is missing, must not open. The last test drives the command
 * through TestProgram: with no help file it shows one exclamation box and no help dialog, and once
 * helpFile points at the real file the dialog opens with no new box.
 */
#include "shell/ChmFile.h"
#include "support/Files.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// The path comes from a macro set at build time, so every test opens the same file.
const QString kHelpFile = QStringLiteral(PETALWICK_HELP_FILE);
}

TEST(HelpFile, HoldsThePagesWithTheirContent) {
    ChmFile f(kHelpFile);
    ASSERT_TRUE(f.isOpen()) << kHelpFile.toStdString();
    EXPECT_EQ(f.startPage(), QStringLiteral("/index.html"));
    struct Page { const char* path; const char* words; };
    const Page pages[] = {
        {"/index.html", "Petalwick Help"},
        {"/howtoplay.html", "wild card"},
        {"/cards.html", "Yanagi No Kasu"},
        {"/yaku.html", "Shoubu Ni Yatsuhashi (card 16)"},
        {"/tournaments.html", "2 to 20"},
        {"/network.html", "Host IP"},
        {"/halloffame.html", "ten best"},
        {"/options.html", "Use Yaku"},
        {"/help.css", "font-family"},
    };
    // Each page must be readable, must hold its words and must be listed by entries, so read and
    // entries agree on every path.
    for (const Page& p : pages) {
        const auto data = f.read(QString::fromLatin1(p.path));
        ASSERT_TRUE(data.has_value()) << p.path;
        EXPECT_TRUE(data->contains(p.words)) << p.path;
        EXPECT_TRUE(f.entries().contains(QString::fromLatin1(p.path))) << p.path;
    }
    // A path the file lacks gives an empty optional, not empty bytes.
    EXPECT_FALSE(f.read(QStringLiteral("/nothing.html")).has_value());
}

TEST(HelpFile, TheCardPageListsEveryCardAndEveryLinkLeadsToAPage) {
    ChmFile f(kHelpFile);
    ASSERT_TRUE(f.isOpen());
    const QString cards = QString::fromUtf8(*f.read(QStringLiteral("/cards.html")));
    // Each table row that opens with "<tr><td>" counts once, so the page must hold exactly 48 such
    // rows.
    EXPECT_EQ(cards.count(QStringLiteral("<tr><td>")), 48);
    // Every link between pages lands on a page of the file.
    static const QRegularExpression link(QStringLiteral("href=\"([a-z]+\\.(?:html|css))"));
    for (const QString& page : f.entries()) {
        // Only HTML pages are scanned for links; the stylesheet is skipped.
        if (!page.endsWith(QLatin1String(".html"))) continue;
        const QString text = QString::fromUtf8(*f.read(page));
        for (auto it = link.globalMatch(text); it.hasNext();) {
            // The capture is a bare name such as "yaku.html", and an anchor after it is not
            // captured; the leading slash turns it into the entry form "/yaku.html".
            const QString target = QLatin1Char('/') + it.next().captured(1);
            EXPECT_TRUE(f.contains(target)) << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(HelpFile, NotAHelpFileDoesNotOpen) {
    QTemporaryDir dir;
    // The name matches the real help file's name, so only the contents can make the open fail.
    const QString bogus = dir.filePath(QStringLiteral("PetalwickHelp.chm"));
    ASSERT_TRUE(writeFile(bogus, "this is not a compiled help file"));
    ChmFile f(bogus);
    EXPECT_FALSE(f.isOpen());
    // Reading from a file that did not open gives no data.
    EXPECT_FALSE(f.read(QStringLiteral("/index.html")).has_value());
    EXPECT_FALSE(ChmFile(dir.filePath(QStringLiteral("missing.chm"))).isOpen());
}

TEST(HelpCommand, MissingHelpFileGivesAClearMessage) {
    TestProgram t;
    t.start();   // the test's program folder holds no help file
    t.p().mnuHHelp_Click();
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Petalwick Help"));
    EXPECT_TRUE(t.ui.boxes[0].text.startsWith(QStringLiteral("The help file could not be opened")));
    EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(t.ui.timesShown(Dialog::Help), 0);

    // Pointing helpFile at the real file lets the same command succeed, and closeAtOnce makes the
    // scripted Ui close the Help dialog as soon as it is shown, so the call returns.
    t.w().helpFile = kHelpFile;
    t.ui.closeAtOnce({Dialog::Help});
    t.p().mnuHHelp_Click();
    // The count stays at 1: the earlier box is still recorded and no new one was added.
    EXPECT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.timesShown(Dialog::Help), 1);
}
