// Benchmarks of the start-up's pieces: the records key derived here against the crypto library's own
// derivation, and the table background unpacked from the resources against drawing it.
#include "art/PictureStore.h"
#include "platform/CipherKey.h"
#include "platform/PictureIds.h"

#include <openssl/evp.h>

#include <benchmark/benchmark.h>

namespace {

// Both key benchmarks use this one salt, so they derive from the same inputs.
const QByteArray kSalt = QByteArray::fromHex("00112233445566778899aabbccddeeff");

void BM_RecordsKeyDerivedHere(benchmark::State& state) {
    // Each iteration derives a 32-byte key over 64000 rounds; UseRealTime reports wall-clock time.
    for (auto _ : state) benchmark::DoNotOptimize(pw::pbkdf2HmacSha1("password", kSalt, 64000, 32));
}
BENCHMARK(BM_RecordsKeyDerivedHere)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordsKeyByTheCryptoLibrary(benchmark::State& state) {
    unsigned char key[32];
    for (auto _ : state) {
        // 8 and 16 are the byte lengths of the password literal and of the salt, and the round
        // count and key size match the benchmark above.
        PKCS5_PBKDF2_HMAC_SHA1("password", 8, reinterpret_cast<const unsigned char*>(kSalt.constData()), 16, 64000,
                               32, key);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_RecordsKeyByTheCryptoLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TableBackgroundDrawn(benchmark::State& state) {
    // Paints the background by code on every iteration, against the next benchmark's read of the
    // baked copy at ratio 1.
    for (auto _ : state) benchmark::DoNotOptimize(pw::PictureStore::instance().drawn(pw::pic::background()));
}
BENCHMARK(BM_TableBackgroundDrawn)->Unit(benchmark::kMillisecond);

void BM_TableBackgroundFromTheResources(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(pw::PictureStore::baked(pw::pic::background(), 1));
}
BENCHMARK(BM_TableBackgroundFromTheResources)->Unit(benchmark::kMillisecond);

}  // namespace
