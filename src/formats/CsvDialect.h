#pragma once

#include <QByteArray>

namespace orv::formats {

// How a ";"-separated file is laid out. The receiving and sending programs differ in what they
// quote, which code page they use and whether surrounding blanks belong to a value.
struct CsvDialect
{
    enum class Quoting {
        All,  // every value, numbers too
        Text, // every text value, even an empty one; numbers and missing values stay bare
        Never // no quotes, except around a value that would otherwise split the line
    };
    enum class Encoding { Windows1252, Utf8, Utf8WithBom };

    char separator = ';';
    Quoting quoting = Quoting::Text;
    Encoding encoding = Encoding::Windows1252;
    QByteArray lineEnd = "\r\n";
    // Reading: blanks around every value are dropped, inside quotes as well.
    bool trimValues = false;
};

} // namespace orv::formats
