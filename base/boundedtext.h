// Bounded text in fixed buffers: the size of a composed line and the one way
// to append to or copy into a buffer of a given size. The text is cut at the
// end of the buffer and always terminated; nothing is written past it.
// Portable: no Windows header, used by the engine, the resource texts, the
// shell and the dialogs alike.
#pragma once

// Control texts, resource strings and the lines composed from them are held
// in buffers of this many bytes, terminator included.
enum { kLineSize = 128 };

// Appends `text` to the zero-terminated text in `buffer` (size bytes); what
// does not fit is cut off. A buffer that is full (or unterminated within its
// size) is left as it is, terminated at its last byte.
inline void AppendBounded(char* buffer, int size, const char* text) {
    if (size <= 0)
        return;
    int used = 0;
    while (used < size - 1 && buffer[used])
        ++used;
    while (used < size - 1 && text && *text)
        buffer[used++] = *text++;
    buffer[used] = 0;
}

// Copies `text` into `buffer` (size bytes), cut to size - 1 characters; a
// null text gives an empty one.
inline void CopyBounded(char* buffer, int size, const char* text) {
    if (size <= 0)
        return;
    buffer[0] = 0;
    AppendBounded(buffer, size, text);
}

// The same for a buffer declared as an array: the size is the array's own,
// so it cannot be given wrong.
template <int N> inline void AppendText(char (&buffer)[N], const char* text) {
    AppendBounded(buffer, N, text);
}
template <int N> inline void CopyText(char (&buffer)[N], const char* text) {
    CopyBounded(buffer, N, text);
}
