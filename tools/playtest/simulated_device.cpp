/*
 * Makes GUIDs from a seeded generator, so the same seed and the same stirred texts give the same
 * GUIDs in the same order.
 */
#include "playtest/simulated_device.h"

#include <fmt/core.h>

SimulatedDevice::SimulatedDevice(DateTime start, std::string language, uint64_t seed)
    : start(start), language(std::move(language)), guidBits(~seed)
{
}

std::string SimulatedDevice::NewGuid()
{
    const uint64_t high = guidBits.Bits();
    const uint64_t low = guidBits.Bits();
    // The fixed 4 and 8 mark a random GUID of version 4.
    return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       low >> 52, low & 0xffff'ffff'ffff);
}

void SimulatedDevice::Stir(std::string_view text)
{
    // Each byte reseeds from the generator's last output, so the order of the texts matters.
    for (const char byte : text)
        guidBits = Random(guidBits.Bits() + static_cast<uint8_t>(byte));
}
