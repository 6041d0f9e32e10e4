#include "firmware/FirmwareImage.h"

#include <QFile>
#include <QFileInfo>

namespace zev {

bool FirmwareImage::IsImageFileName(const QString& path)
{
    return path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".bld"), Qt::CaseInsensitive);
}

char FirmwareImage::ModeCharacter(const QString& path)
{
    // Only the file's own name counts: a folder such as "tools.bin" must not
    // decide what kind of image is sent.
    const QString name = QFileInfo(path).fileName().toLower();
    if (name.indexOf(QLatin1String(".bin")) > 0)
        return 'd';
    if (name.indexOf(QLatin1String(".bld")) >= 0)
        return 'b';
    return 0;
}

bool FirmwareImage::Load(const QString& path)
{
    m_path = path;
    m_data.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.size() != size)
        return false;
    m_data = std::move(data);
    return true;
}

} // namespace zev
