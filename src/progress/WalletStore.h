// The stored balance both wallets share: "money" and its digest, always written as a pair, so
// a balance edited outside the game no longer matches its digest and is reset.
#pragma once

class WalletStore {
public:
    // Verified load. With "money" stored, balance takes it (a whole real such as 500.0 reads
    // as 500); a digest that is missing or does not belong to it, or a stored value that is no
    // whole number in range, resets the balance to 0 with a warning naming the reason, and
    // stores the pair again. Without "money" the balance keeps its value and nothing is written.
    static void Load(int& balance);
    static void Save(int balance);
    // balance + change, held at the 32-bit limits: a rich player must not wrap into debt.
    static int Add(int balance, int change);
    // Whether the stored balance and its digest belong together (true when nothing is stored).
    static bool StoredPairMatches();
};
