/*
 * Runs external programs with QProcess and keeps their exit code and output; pdfText and pdfPages
 * run pdftotext and pdfinfo through runProgram and read only their standard output.
 */
#include "programrun.h"

#include <QProcess>
#include <QRegularExpression>

namespace datatests {

ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Failing to start, running past 60 seconds or crashing all give exit code -1 with Qt's error
    // string in place of standard error.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString pdfText(const QString& pdf)
{
    const ProgramRun run =
        runProgram(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    return run.output.simplified();
}

int pdfPages(const QString& pdf)
{
    const ProgramRun run = runProgram(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run.output);
    // A line "Pages: 12" gives 12; no such line, also when pdfinfo could not run, gives 0.
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

} // namespace datatests
