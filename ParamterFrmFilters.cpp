#include "ParamterFrm.h"

namespace {

// Backspace, tab and return pass every filter so that editing keys keep working.
bool isEditingKey(unsigned char c) { return c == 8 || c == 9 || c == 13; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isHexLetter(unsigned char c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void keepOnly(char& key, bool allowed)
{
    if (!allowed)
        key = 0;
}

} // namespace

void TParamter::edtSerialNumberKeyPress(QObject*, char& Key)
{
    const auto c = static_cast<unsigned char>(Key);
    // Only the first character may be a letter; the caret and selection play no part.
    if (edtSerialNumber->text().isEmpty())
        keepOnly(Key, isEditingKey(c) || isDigit(c) || isLetter(c));
    else
        keepOnly(Key, isEditingKey(c) || isDigit(c));
}

void TParamter::edtCharKeyPress(QObject*, char& Key)
{
    const auto c = static_cast<unsigned char>(Key);
    keepOnly(Key, isEditingKey(c) || isDigit(c) || isLetter(c));
}

void TParamter::edtNumberKeyPress(QObject* Sender, char& Key)
{
    const auto c = static_cast<unsigned char>(Key);
    keepOnly(Key, isEditingKey(c) || isDigit(c) || c == '-' || c == '.');
    // One decimal point per field, even where a selection would replace the first.
    if (c == '.' && static_cast<Edit*>(Sender)->text().contains(QLatin1Char('.')))
        Key = 0;
}

void TParamter::edtHexKeyPress(QObject*, char& Key)
{
    const auto c = static_cast<unsigned char>(Key);
    keepOnly(Key, isEditingKey(c) || isDigit(c) || isHexLetter(c));
}

void TParamter::edtIntKeyPress(QObject*, char& Key)
{
    const auto c = static_cast<unsigned char>(Key);
    keepOnly(Key, isEditingKey(c) || isDigit(c));
}
