/* F's argument is F itself, so the expansion produces F( again during rescanning. */
#define F(a, b) a(a, b)
F(F, 1)
