/*
 * Backs the fixture's log reading by converting UTF-16 text with Utf16ToUtf8.
 */
#include "support/JobFixture.h"

#include "platform/Utf8.h"

std::string JobFixture::Utf8(const std::u16string& text) {
    return Utf16ToUtf8(text);
}
