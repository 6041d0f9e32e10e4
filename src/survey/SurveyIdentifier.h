#pragma once

#include "survey/SurveyModel.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace zev {

// The report identifier: the first 12 hex digits of a SHA-256 over what the
// report shows, so the same datasets and texts give the same identifier and
// any change of them another one. Each part is fed with its length, so
// moving text from one part to the next changes the result too. The
// creation date is not part of it.
class SurveyIdentifier {
public:
    SurveyIdentifier();
    // One dataset: its file's bytes (or the message why it could not be
    // read) and the texts of its index entry (summary and comments).
    void AddDataset(const QByteArray& fileBytes, const QStringList& indexTexts);
    QString Result(const SurveyTexts& texts, int calibrationMonths);

private:
    void AddPart(const QByteArray& bytes);
    QCryptographicHash m_hash;
};

} // namespace zev
