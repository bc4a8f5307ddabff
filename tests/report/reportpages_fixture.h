#pragma once
// The report's prepared pages through a real window: the band's objects by
// their text or kind, the results every section needs, project data of a
// chosen size, and a run-time folder whose pictures are one pixel each.

#include "reportwindow_fixture.h"

#include "platform/report/style.h"
#include "platform/runtimefolder.h"

#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace reportpages {

using namespace platform::report;

// The template's page: A4, 10 mm top margin, a header 35 high.
constexpr double kBodyTop = 10 * unitsPerMm + 35;
constexpr double kTolerance = 1e-6;

class ReportPagesTest : public ReportWindowTest {
protected:
    // The band's object showing this text, or nullptr.
    const ReportObject* objectWithText(const QString& text) const
    {
        for (const auto& object : report().masterData(QStringLiteral("MasterData1")).objects())
            if (const auto* memo = dynamic_cast<const MemoObject*>(object.get()); memo && memo->text == text)
                return memo;
        return nullptr;
    }
    static const TableObject* table(const Report& r)
    {
        for (const auto& object : r.masterData(QStringLiteral("MasterData1")).objects())
            if (const auto* t = dynamic_cast<const TableObject*>(object.get()))
                return t;
        return nullptr;
    }
    void addPoints(int count) const
    {
        for (int i = 1; i < count; ++i)
            press("But_DodajPobl");
    }
    // The results every section needs, by the method and the pipe kind.
    void computeAll(const char* method, int pipe) const
    {
        control<QRadioButton>(method)->click();
        choose("CB_RodzajRuroc", pipe);
        computeOperational();
        computeGravelPoint();
    }
    // A project title of that many lines.
    void titleOfLines(int count) const
    {
        QStringList title;
        for (int i = 1; i <= count; ++i)
            title << QStringLiteral("Przewiert sterowany rurociągu, etap %1").arg(i);
        control<QWidget>("RE_Tytul")->setProperty("text", title.join(QLatin1Char('\n')));
    }
    // Every block of the project data (title, investment, investor, project,
    // designer, date) of that many lines.
    void projectDataOfLines(int count) const
    {
        const char* const blocks[] = {"RE_Tytul",   "RE_Inwestycja", "RE_Inwestor",
                                      "RE_Projekt", "RE_Projektant", "RE_Data"};
        for (const char* block : blocks) {
            QStringList lines;
            for (int i = 1; i <= count; ++i)
                lines << QStringLiteral("%1, wiersz %2").arg(QLatin1String(block)).arg(i);
            control<QWidget>(block)->setProperty("text", lines.join(QLatin1Char('\n')));
        }
    }
    const std::vector<std::unique_ptr<ReportObject>>& bodyObjects() const
    {
        return report().masterData(QStringLiteral("MasterData1")).objects();
    }
    // Where on its first page an object begins: the page (from 0) and how far
    // below the top of the body; page -1 when it prints nowhere.
    struct Where {
        int page = -1;
        double below = 0;
    };
    static Where where(const PreparedReport& prepared, const QString& name)
    {
        for (int p = 0; p < prepared.pageCount(); ++p) {
            const PreparedPage& page = prepared.pages[static_cast<std::size_t>(p)];
            double top = std::numeric_limits<double>::infinity();
            for (const PreparedText& text : page.texts)
                if (text.objectName == name)
                    top = std::min(top, text.frame.top());
            for (const PreparedImage& image : page.images)
                if (image.objectName == name)
                    top = std::min(top, image.frame.top());
            if (top < std::numeric_limits<double>::infinity())
                return {p, top - kBodyTop};
        }
        return {};
    }
    // How far below the top of its body each page's body begins.
    std::vector<double> pageBeginnings(const PreparedReport& prepared) const
    {
        std::vector<double> beginnings(static_cast<std::size_t>(prepared.pageCount()),
                                       std::numeric_limits<double>::infinity());
        for (const auto& object : bodyObjects()) {
            for (int p = 0; p < prepared.pageCount(); ++p) {
                const PreparedPage& page = prepared.pages[static_cast<std::size_t>(p)];
                double& beginning = beginnings[static_cast<std::size_t>(p)];
                for (const PreparedText& text : page.texts)
                    if (text.objectName == object->name)
                        beginning = std::min(beginning, text.frame.top() - kBodyTop);
                for (const PreparedImage& image : page.images)
                    if (image.objectName == object->name)
                        beginning = std::min(beginning, image.frame.top() - kBodyTop);
            }
        }
        return beginnings;
    }

    // Pages (from 1) on which nothing of the body prints, only the header and
    // the footer.
    std::vector<int> pagesWithoutBody(const PreparedReport& prepared) const
    {
        QStringList body;
        for (const auto& object : report().masterData(QStringLiteral("MasterData1")).objects())
            body << object->name;
        std::vector<int> empty;
        for (int i = 0; i < prepared.pageCount(); ++i) {
            const PreparedPage& page = prepared.pages[static_cast<std::size_t>(i)];
            const bool holdsBody = std::any_of(body.begin(), body.end(), [&page](const QString& name) {
                return page.findText(name) || page.findImage(name);
            });
            if (!holdsBody)
                empty.push_back(i + 1);
        }
        return empty;
    }
};

// The run-time folder with the real template and a one-pixel picture under
// the name of every drawing and methodology page: the pages fall as they do
// with the real pictures, whose frames the layout fixes, and a report is
// quick to build.
class SmallPictures {
public:
    SmallPictures()
    {
        const QString real = platform::runtimeFolder();
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::white);
        for (const char* folder : {"Raport", "Rysunki"}) {
            const QDir from(real + QLatin1Char('/') + QLatin1String(folder));
            QDir(dir_.path()).mkpath(QLatin1String(folder));
            const QDir to(dir_.filePath(QLatin1String(folder)));
            for (const QString& name : from.entryList({QStringLiteral("*.jpg")}, QDir::Files))
                EXPECT_TRUE(pixel.save(to.filePath(name), "JPG"));
        }
        EXPECT_TRUE(QFile::copy(real + QStringLiteral("/Raport/Raport.fr3"),
                                dir_.filePath(QStringLiteral("Raport/Raport.fr3"))));
        platform::setRuntimeFolder(dir_.path());
    }
    ~SmallPictures() { platform::setRuntimeFolder(QString()); }
    SmallPictures(const SmallPictures&) = delete;
    SmallPictures& operator=(const SmallPictures&) = delete;

private:
    QTemporaryDir dir_;
};

} // namespace reportpages
