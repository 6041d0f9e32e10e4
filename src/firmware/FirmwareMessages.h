#pragma once

#include <QString>

namespace zev::firmware {

// Texts shown to the user by the update (all with the error icon, except the
// finish texts).
QString OnlyImageFilesText();
QString UnreadableImageText(const QString& path); // name shortened to 30 characters
QString MissingImageText(const QString& path);
QString CancelProgrammingQuestion();
QString NoResponseText();
QString SendFailedText();
QString ReceiveFailedText();
QString NoValidPortText();
QString CannotOpenPortText();
QString No230400Text();
QString InternalErrorText();
QString CompleteTitle();
QString CompleteText();

// A file name shortened to at most `length` characters for a message, with
// "..." in place of the middle.
QString ShortenedPath(const QString& path, int length);

} // namespace zev::firmware
