#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <zlib.h>

/// So many zeros packed as gzip: a body about a thousandth of the size it unpacks to, as a hostile server sends.
inline std::string GzipOfZeros(std::size_t bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::vector<Bytef> zeros(std::size_t{1} << 20), out(std::size_t{1} << 16);
    std::string packed;
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t chunk = std::min(left, zeros.size());
        left -= chunk;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(chunk);
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            packed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return packed;
}
