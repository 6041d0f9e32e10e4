#pragma once

#include <QByteArray>

// A device that is not the instrument and never stops talking: a GPS
// receiver streaming position sentences, each ended by CR LF and none
// containing the instrument's terminator ';'.
class NmeaBabble {
public:
    QByteArray NextSentence();

private:
    int m_second = 0;
};
