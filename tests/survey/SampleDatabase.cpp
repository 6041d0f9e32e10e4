// Writes the survey test database (every dataset type) into the directory
// given, for looking at the report and the wizard on a display. Not a test.
#include "SurveyDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: survey_sample_database DIR\n");
        return 2;
    }
    zev::test::SurveyDatabase data;
    const QDir source(data.dir.path());
    const QDir target(QString::fromLocal8Bit(argv[1]));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString copy = target.filePath(source.relativeFilePath(path));
        QDir().mkpath(QFileInfo(copy).path());
        if (!QFile::copy(path, copy))
            return 1;
    }
    std::printf("%s\n", qPrintable(target.filePath(QStringLiteral("survey.zvd"))));
    return 0;
}
