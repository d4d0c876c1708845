name=Kite Island
code=KTI
colour=#14b8a6
accent=#9ff5e6
blurb=Fly your kite over sunny islands and catch the wind!
