// The help document that the menu "Pomoc" opens lies beside the program after every build: a real,
// several pages long PDF with its fonts embedded, whose chapters cover the tabs, the methods and the
// program's own messages in the program's own words.

#include "programrun.h"

#include "platform/runtimefolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using datatests::pdfPages;
using datatests::pdfText;
using datatests::runProgram;

QString helpDocument()
{
    return platform::runtimePath(QStringLiteral("Pomoc/Pomoc.pdf"));
}

TEST(HelpDocument, IsAPdfOfSeveralPagesBesideTheProgram)
{
    QFile file(helpDocument());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << helpDocument().toStdString();
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(pdfPages(helpDocument()), 1);
}

// Every text is set in Liberation Sans and carried in the file: a glyph missing from it would be taken
// from another font, with other widths.
TEST(HelpDocument, EmbedsItsLiberationSansFonts)
{
    const datatests::ProgramRun fonts = runProgram(QStringLiteral("pdffonts"), {helpDocument()});
    ASSERT_EQ(fonts.exitCode, 0) << fonts.errors.toStdString();
    // Two header lines, then one line per font with the columns name, type, encoding, emb, sub, uni, ...
    const QStringList lines = fonts.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << line.toStdString();
        EXPECT_TRUE(columns[0].contains(QLatin1String("LiberationSans"))) << line.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes"))
            << "not embedded: " << line.toStdString();
    }
}

// What the guide must cover, each in the words the program shows.
const char* const expectedPhrases[] = {
    "WIRTAN 3.0",
    "Obsługa programu",
    "Wprowadzanie liczb",
    "Zakładka „Dane projektu”",
    "Zakładka „Parametry wyjściowe”",
    "Zakładka „Trajektoria przewiertu”",
    "Siła instalacyjna – metody ASTM F1962 i PRCI",
    "Wyboczenie instalacyjne",
    "Zakładka „Wyboczenie eksploatacyjne”",
    "Zakładka „Krytyczne ciśnienie płuczki”",
    "Pliki projektu",
    "Raport i jego konfiguracja",
    "przecinek lub kropkę",
    "„Trajektoria prawidłowa!”",
    "„Długość odcinka DC mniejsza od zera!”",
    "„Siła instalacyjna większa od dopuszczalnej! Zastosuj balastowanie lub inną klasę rury.”",
    "„Współczynnik bezpieczeństwa mniejszy od minimalnego! Zastosuj balastowanie lub inną klasę rury.”",
    "„Błąd! Współczynnik bezpieczeństwa mniejszy od minimalnego.”",
    "„Wprowadź poprawne dane!”",
    "„Ten plik nie został zapisany w wersji 3.0 programu WIRTAN!”",
    "„Zaznacz / Odznacz wszystkie”",
    "Strona 1 z",
};

TEST(HelpDocument, CoversTheProgramInItsOwnWords)
{
    const QString text = pdfText(helpDocument());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) found no text";
    for (const char* phrase : expectedPhrases)
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
}

} // namespace
