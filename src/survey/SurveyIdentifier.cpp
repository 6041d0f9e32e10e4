/*
 * Feeds the report's parts into one SHA-256 hash in a fixed order: each dataset as AddDataset is
 * called, then the texts and the calibration months in Result. Callers must add datasets in report
 * order, because a different order gives a different identifier.
 */
#include "survey/SurveyIdentifier.h"

#include <QtEndian>

namespace zev {

SurveyIdentifier::SurveyIdentifier() : m_hash(QCryptographicHash::Sha256) {}

void SurveyIdentifier::AddPart(const QByteArray& bytes)
{
    // The length goes in as 8 little-endian bytes, so the hash does not depend on the platform.
    const quint64 length = qToLittleEndian(quint64(bytes.size()));
    m_hash.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
    m_hash.addData(bytes);
}

void SurveyIdentifier::AddDataset(const QByteArray& fileBytes, const QStringList& indexTexts)
{
    AddPart(fileBytes);
    AddPart(QByteArray::number(indexTexts.size()));
    for (const QString& text : indexTexts)
        AddPart(text.toUtf8());
}

QString SurveyIdentifier::Result(const SurveyTexts& texts, int calibrationMonths)
{
    AddPart(texts.title.toUtf8());
    AddPart(texts.site.toUtf8());
    AddPart(texts.operatorName.toUtf8());
    AddPart(QByteArray::number(calibrationMonths));
    // Result adds the final parts and then reads the hash; 12 hex digits are 6 bytes.
    return QString::fromLatin1(m_hash.result().toHex().left(12));
}

} // namespace zev
