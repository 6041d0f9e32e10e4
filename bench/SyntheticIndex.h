#pragma once

// An index file of `count` SPEC datasets spread over four devices, with
// distinct dates, times and comments, written without any dataset files: the
// input of the benchmarks that open a large database.
#include "data/DatabaseTree.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"
#include "data/IndexFile.h"

#include <QFile>
#include <QString>

#include <memory>

inline void WriteSyntheticIndex(const QString& path, int count)
{
    zev::DatabaseTree tree;
    for (int i = 0; i < count; ++i) {
        auto node = std::make_unique<zev::DatasetNode>();
        node->header = std::make_unique<zev::CDatasetHeader>();
        const QString line = QStringLiteral("1,SPEC,MAN,%1.03.07,10:%2:%3,comment %4")
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i);
        zev::ParseHeaderLine(*node->header, line, true);
        node->header->SetCopyNumber(0);
        tree.FindOrAddDevice(QStringLiteral("DEV-%1").arg(i % 4)).datasets.push_back(std::move(node));
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(zev::WriteIndex(tree));
}
