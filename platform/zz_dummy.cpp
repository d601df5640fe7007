// Returns 0 and neither reads nor changes any state.
int veq_dummy_p(){return 0;}
