/* Object-like a expands to b(a), and b expands back to a, naming each other. */
#define a b(a)
#define b(x) a x
a
